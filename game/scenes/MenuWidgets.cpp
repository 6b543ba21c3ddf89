/*
 * Builds the pieces that menu scenes have in common, creating them in the given world or under the
 * given parent and returning references or pointers for the caller to wire further. Texto picks
 * the language, and the button helpers then call FitText. Fitting looks only at the caption
 * present at that moment, so text changed later has to be fitted again. Dialogs come back hidden,
 * and loading bars come back empty.
 */
#include "game/scenes/MenuWidgets.h"

#include <array>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/art/EffectArt.h"
#include "game/frontend/MovimentoVirusMenu.h"
#include "game/frontend/SpawnerVirusMenu.h"
#include "game/frontend/TranslateText.h"
#include "game/scenes/GameArt.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::UiFactory;

namespace {

// A decorative virus: its sprite, and a "bye" animation that bursts it before it goes.
const engine::Prefab& MenuVirus() {
  // Made on the first call and kept until the process ends, so the pointer that BuildMenuViruses
  // gives the spawner stays valid from scene to scene.
  static const engine::Prefab prefab("VirusMenu", [](engine::GameObject& root) {
    static const std::array<const char*, 6> colours = {"green", "red", "blue", "yellow", "purple", "cyan"};
    root.SetTag(std::string(Tags::virusMenu));
    // Relies on the integer Range leaving out its upper bound: with six colours the index has to
    // stay within 0 to 5.
    const char* colour = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide(std::string("virus_") + colour, 1.1f),
                                              Color(1, 1, 1, 0.55f), -10);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState({"idle", 1, true, {}, ""});
    std::vector<engine::Sprite> burst;
    for (int i = 0; i < art::kExplosionFrames; ++i)
      burst.push_back(GameArt::Get().spriteWide("explosion_" + std::to_string(i), 1.6f));
    // Plays the explosion frames once over 0.35 seconds. No transition leads out of "bye", so a
    // virus that starts bursting cannot return to idle.
    animator.AddState({"bye", 0.35f, false, std::move(burst), ""});
    animator.AddTransition("idle", "bye", "bye", true);
    auto& move = root.AddComponent<MovimentoVirusMenu>();
    move.animator = &animator;
    move.somSpawn = GameArt::Get().sound("pickup");
  });
  return prefab;
}

}  // namespace

void BuildMenuViruses(engine::World& world, int count) {
  auto& spawner = world.CreateObject("SpawnerVirusMenu").AddComponent<SpawnerVirusMenu>();
  spawner.MinX = -14;
  spawner.MaxX = 14;
  spawner.MinY = -6.5f;
  spawner.MaxY = 6.5f;
  spawner.qtdVirus = count;
  spawner.virus = &MenuVirus();
}

std::string Texto(const char* portugues, const char* ingles) {
  return engine::System::Language() == "Portuguese" ? portugues : ingles;
}

engine::Label& Traduzir(engine::Label& label, const char* portugues, const char* ingles) {
  auto& translate = label.gameObject().AddComponent<TranslateText>();
  translate.PalavraPortugues = portugues;
  translate.PalavraIngles = ingles;
  translate.txt = &label;
  // Sets the text right away, so callers can pass a label made with an empty string.
  label.SetText(Texto(portugues, ingles));
  return label;
}

engine::Button& Traduzir(engine::Button& button, const char* portugues, const char* ingles) {
  if (auto* label = button.gameObject().GetComponentInChildren<engine::Label>(true)) Traduzir(*label, portugues, ingles);
  // Must follow the translation, because the two languages' captions differ in length.
  FitText(button);
  return button;
}

engine::Camera& MakeMenuCamera(engine::World& world) {
  engine::GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 9;
  camera.backgroundColor = kMenuSky;
  return camera;
}

// Only ever shrinks: text that already fits keeps its size, and a shorter caption set later does
// not bring the old size back.
void FitText(engine::Button& button) {
  auto* label = button.gameObject().GetComponentInChildren<engine::Label>();
  if (!label) return;
  size_t letters = 0;
  // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. "CLÁSSICO"
  // takes 9 bytes but counts as 8 letters.
  for (unsigned char c : label->text()) letters += (c & 0xC0) != 0x80;
  // Bold capitals of this font run about 0.68 of the line height wide.
  const float room = button.GetComponent<engine::RectTransform>()->sizeDelta.x - 24;
  // The 12 letters of "COMPARTILHAR" on a button 220 wide have 196 of room, so a font above 196 /
  // (12 * 0.68), about 24, is cut to that. An empty caption is skipped, which also avoids dividing
  // by zero.
  if (letters > 0 && letters * 0.68f * label->fontSize > room) label->fontSize = room / (static_cast<float>(letters) * 0.68f);
}

engine::Button& MakeMenuButton(engine::Transform& parent, const std::string& name, const std::string& text,
                               engine::UiPlace place, Color color, std::function<void()> onClick) {
  engine::Button& b = UiFactory::MakeButton(parent, name, text, place, color);
  b.onClick.AddListener(std::move(onClick));
  FitText(b);
  return b;
}

Dialog MakeDialog(engine::Transform& parent, const std::string& name, const std::string& title, engine::Vec2 boxSize) {
  engine::GameObject& panel = UiFactory::MakePanel(parent, name, kMenuSky.WithAlpha(0.78f)).gameObject();
  // The box sits centred in a frame 6 larger each way, so a 3-unit edge shows all round: a 700 by
  // 360 box gets a 706 by 366 frame.
  engine::UiImage& frame = UiFactory::MakeImage(panel.transform(), name + " frame", {{0.5f, 0.5f}, {}, boxSize + engine::Vec2{6, 6}},
                                                kMenuCyan.WithAlpha(0.7f));
  engine::UiImage& box = UiFactory::MakeImage(frame.transform(), name + " box", {{0.5f, 0.5f}, {}, boxSize},
                                              Color::Hex(0x0b1024));
  UiFactory::MakeLabel(box.transform(), name + " title", title, {{0.5f, 1}, {0, -50}, {boxSize.x - 40, 60}}, 46, kMenuCyan)
      .bold = true;
  // Callers can still add content to `box` while the dialog is hidden.
  panel.SetActive(false);
  return {panel, box.transform()};
}

LoadingBar MakeLoadingBar(engine::Transform& parent, const std::string& owner, engine::Vec2 offset, float width) {
  engine::UiImage& back = UiFactory::MakeImage(parent, owner + " bar", {{0.5f, 0.5f}, offset, {width, 22}},
                                               Color::Hex(0x1a2140));
  // As large as the bar behind it and anchored to its left edge; the fill amount, not the width,
  // shows progress.
  engine::UiImage& fill = UiFactory::MakeImage(back.transform(), owner + ".sl", {{0, 0.5f}, {0, 0}, {width, 22}}, kMenuCyan);
  fill.SetFillAmount(0);
  // A sibling of the bar, 44 below it: an offset of -60 puts the percentage at -104.
  engine::Label& percent = UiFactory::MakeLabel(parent, owner + ".txt", "0.00% ", {{0.5f, 0.5f}, offset + engine::Vec2{0, -44}, {300, 40}},
                                                30, Color::Hex(0xe8f4ff));
  return {&fill, &percent};
}

}  // namespace swarmfire
