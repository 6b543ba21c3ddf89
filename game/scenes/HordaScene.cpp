/*
 * Puts together a horde run in the current world: the surroundings, the portal, the ship with its
 * lives, the wave and pickup spawners, and then the interface. The pieces are joined by pointers
 * rather than by lookups. BuildHud therefore runs last, when the ship, lives, waves and portal all
 * exist to receive their labels and panels. A single gameplay holder is shared by the lives, the
 * portal and the ship, and a single run-end panel by the lives and the portal, so either of those
 * two can end the run on the same screen.
 */
#include "game/scenes/HordaScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/AlteradorDeTamanho.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/modes/GameOverHordas.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/modes/PortalScript.h"
#include "game/modes/ScriptTutoHorda.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/HordaTemplates.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/PowerUpTemplates.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ServicesObject.h"
#include "game/scenes/Spinner.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::World;

namespace {

// A zero-based position, so it names the eighth pickup. Inserting or reordering pickups in
// PowerUpTemplates changes which one the ship is given and has to be matched here.
constexpr size_t kShieldPickup = 7;  // the force shield among the pickups

// The root carries the collider, the tag and the script; the picture, sparks and life text are its
// children. They follow its position, yet each can be changed without touching the collider.
PortalScript& BuildPortal(World& world) {
  GameArt& art = GameArt::Get();
  GameObject& portal = world.CreateObject("PortalScript");
  portal.SetTag(std::string(Tags::portal));
  // A trigger reports overlaps without pushing, so viruses can enter the portal instead of piling
  // up against it.
  auto& area = portal.AddComponent<engine::CircleCollider2D>(0.9f);
  area.SetTrigger(true);
  // It meets viruses only, as blasts do: bullets and the ship pass over it.
  area.SetCategory(layers::kEffect);
  area.SetMask(layers::kVirus);

  GameObject& body = world.CreateObject("PortalScript.portalRender", &portal.transform());
  body.AddComponent<engine::SpriteRenderer>(art.spriteWide("portal", 2.8f), Color::White(), -20).additive = true;
  // The spinner turns this child alone. On the root it would swing the life text around the portal
  // too.
  body.AddComponent<Spinner>().speed = -50;
  body.AddComponent<AlteradorDeTamanho>();

  GameObject& sparks = world.CreateObject("PortalScript.FaiscasPortal", &portal.transform());
  auto& emitter = sparks.AddComponent<engine::ParticleEmitter>();
  // Nothing is emitted when the scene opens. The script gets this emitter below and so can start
  // it when needed.
  emitter.playOnAwake = false;
  emitter.sprite = art.sprite("spark");
  emitter.startColor = Color::Hex(0xff4fd8);
  // The end colour has zero alpha, so sparks fade out over their 0.7 of life instead of vanishing
  // at full strength.
  emitter.endColor = Color::Hex(0x2ef2ff, 0);
  emitter.lifetime = 0.7f;
  emitter.startSpeedMin = 1.5f;
  emitter.startSpeedMax = 4.5f;
  emitter.startSize = 0.22f;
  emitter.sortingOrder = 26;

  GameObject& label = world.CreateObject("PortalScript.txtVidaPortal", &portal.transform());
  // Half of the picture's 2.8 width is 1.4, so the text is centred 0.35 beyond that, below the
  // portal.
  label.transform().SetLocalPosition({0, -1.75f});
  auto& text = label.AddComponent<engine::TextMesh>();
  text.characterSize = 0.6f;
  text.bold = true;
  text.color = kHudCyan;
  text.outlineWidth = 0.12f;
  text.sortingOrder = 40;

  // Added after the children, because its fields take the addresses of the body, the emitter and
  // the text.
  auto& script = portal.AddComponent<PortalScript>();
  script.PrefabExplosao = &HordaTemplates::Get().portalExplosion;
  script.portalRender = &body;
  script.somTomouHit = art.sound("hit");
  script.somExplodiu = art.sound("explosion_big");
  script.FaiscasPortal = &emitter;
  script.txtVidaPortal = &text;
  return script;
}

std::vector<engine::Ref<GameObject>> BuildRespawns(World& world) {
  const engine::Sprite ring = GameArt::Get().spriteWide("orbit_ring", 1.4f);
  std::vector<engine::Ref<GameObject>> points;
  int n = 0;
  // One point in each quarter of the arena, mirrored around the centre, so wherever the ship is
  // lost some point lies well away. They are named in this order, from Respawn 0 at the top left
  // to Respawn 3 at the bottom right.
  for (Vec2 at : {Vec2{-6.5f, 3.6f}, Vec2{6.5f, 3.6f}, Vec2{-6.5f, -3.6f}, Vec2{6.5f, -3.6f}}) {
    GameObject& point = world.CreateObject("Respawn " + std::to_string(n++));
    point.transform().SetPosition(at);
    // Drawn faint and at order -40, behind the portal's -20, so the rings read as floor markings.
    point.AddComponent<engine::SpriteRenderer>(ring, Color(1, 1, 1, 0.35f), -40);
    points.emplace_back(&point);
  }
  return points;
}

void BuildTutorial(Transform& canvas, World& world) {
  GameObject& panel = UiFactory::MakePanel(canvas, "ScriptTutoHorda.telaTuto", Color::Hex(0x04050d, 0.88f)).gameObject();
  Transform& t = panel.transform();
  Traduzir(UiFactory::MakeLabel(t, "Tutorial title", "", {{0.5f, 0.5f}, {0, 220}, {900, 70}}, 54, kHudCyan), "DEFENDA O PORTAL",
           "DEFEND THE PORTAL")
      .bold = true;
  const std::vector<std::pair<const char*, const char*>> lines = {
      {"Os vírus andam até o portal no centro: cada um que chega tira uma das 20 vidas dele.",
       "Viruses walk to the portal in the centre: each one that gets there takes one of its 20 lives."},
      {"A horda N traz N grupos; a próxima começa quando o último vírus some.",
       "Wave N brings N groups; the next one starts once the last virus is gone."},
      {"Os mini-chefes aguentam 200 tiros. Explosões tiram 5 de uma vez.", "Mini-bosses take 200 shots. Blasts take 5 at once."},
      {"Você tem 3 vidas: um toque sem proteção custa uma e te leva a outro ponto.",
       "You have 3 lives: an unprotected touch costs one and moves you elsewhere."},
      {"Cada horda alcançada vale 10 moedas.", "Every wave reached is worth 10 coins."}};
  float y = 120;
  for (auto [portugues, ingles] : lines) {
    Traduzir(UiFactory::MakeLabel(t, "Tutorial line", "", {{0.5f, 0.5f}, {0, y}, {1180, 40}}, 27, kHudText), portugues, ingles);
    // Lines are 40 high and 52 apart, which leaves a gap of 12. The 1180 width has to hold the
    // longer of the two languages on one line.
    y -= 52;
  }
  // The controller lives on an object of its own and not on the panel, so it stays active while
  // the panel is hidden and is able to open it.
  auto& tutorial = world.CreateObject("ScriptTutoHorda").AddComponent<ScriptTutoHorda>();
  tutorial.telaTuto = &panel;
  engine::Button& close = Traduzir(UiFactory::MakeButton(t, "ScriptTutoHorda.ViuTuto", "", {{0.5f, 0.5f}, {0, -200}, {260, 80}},
                                                         kHudCyan.WithAlpha(0.8f)),
                                   "ENTENDI", "GOT IT");
  engine::Ref<ScriptTutoHorda> ref(&tutorial);
  // Captures a Ref by value. Capturing the local reference instead would leave the handler with
  // nothing to check once the tutorial object has gone.
  close.onClick.AddListener([ref] {
    if (ref) ref->ViuTuto();
  });
  panel.SetActive(false);
}

GameObject& BuildRunEndPanel(Transform& canvas) {
  GameObject& panel = UiFactory::MakePanel(canvas, "HordasStats.telaGameOver", Color::Hex(0x04050d, 0.86f)).gameObject();
  Transform& t = panel.transform();
  Traduzir(UiFactory::MakeLabel(t, "Run end title", "", {{0.5f, 0.5f}, {0, 230}, {800, 90}}, 72, kHudPink), "FIM DE JOGO",
           "GAME OVER")
      .bold = true;
  Traduzir(UiFactory::MakeLabel(t, "Wave reached caption", "", {{0.5f, 0.5f}, {0, 150}, {600, 40}}, 30, kHudText.WithAlpha(0.75f)),
           "HORDA ALCANÇADA", "WAVE REACHED");
  // This script sits on the panel itself, so it shares the panel's active state. Its label
  // pointers refer to the panel's own children and live exactly as long as they do.
  auto& end = panel.AddComponent<GameOverHordas>();
  end.txtWaveReached = &UiFactory::MakeLabel(t, "GameOverHordas.txtWaveReached", "", {{0.5f, 0.5f}, {0, 85}, {400, 90}}, 84, kHudCyan);
  end.txtWaveReached->bold = true;
  end.txtEliminations =
      &UiFactory::MakeLabel(t, "GameOverHordas.txtEliminations", "", {{0.5f, 0.5f}, {0, 10}, {900, 50}}, 38, kHudText);
  end.txtZOVURI = &MakeCoinLine(t, "GameOverHordas.txtZOVURI", -55);
  end.txtCheat = &MakeCheatNotice(t, "GameOverHordas.txtCheat",
                                  Texto("Nome de trapaça: nada foi guardado", "Cheat name: nothing was stored"), -110);
  MakeRunEndExits(t, "GameHorda");
  // Done last, so the panel is complete before it is hidden; nothing has to be built when the run
  // ends.
  panel.SetActive(false);
  return panel;
}

void BuildHud(World& world, PlayerControl& ship, HordasStats& lives, HordaSpawner& waves, PortalScript& portal) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "HordasStats.TelaGamePlay", {});
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& root = hud.transform();
  // Makes a bold, left-aligned label at the top left, its box 8 taller than its text: size 36
  // gives a height of 44. It returns a pointer because the scripts keep one; the label itself
  // belongs to the interface tree.
  auto corner = [&root](const std::string& name, float y, float size, Color colour) {
    engine::Label& label = UiFactory::MakeLabel(root, name, "", {{0, 1}, {190, y}, {360, size + 8}}, size, colour);
    label.alignment = engine::TextAlign::Left;
    label.bold = true;
    return &label;
  };
  waves.txtNumeroHorda = corner("HordaSpawner.txtNumeroHorda", -30, 36, kHudCyan);
  lives.txtNumKills = corner("HordasStats.txtNumKills", -72, 28, kHudText);
  lives.txtLife = corner("HordasStats.txtLife", -108, 28, kHudPink);
  waves.txtCountDown =
      &UiFactory::MakeLabel(root, "HordaSpawner.txtCountDown", "", {{0.5f, 0.5f}, {0, 150}, {500, 130}}, 110, kHudLime);
  waves.txtCountDown->bold = true;
  // Hidden until there is a countdown to show. The wave spawner reaches it through the pointer it
  // was just given.
  waves.txtCountDown->gameObject().SetActive(false);
  BuildShipControls(root, ship);
  lives.TelaGamePlay = &hud;
  portal.TelaGamePlay = &hud;
  ship.TelaGamePlay = &hud;

  BuildRunPause(canvas.transform(), root, ship);
  BuildTutorial(canvas.transform(), world);
  GameObject& end = BuildRunEndPanel(canvas.transform());
  lives.telaGameOver = &end;
  portal.TelaGameOver = &end;
}

}  // namespace

void BuildHordaScene() {
  World& world = *World::Current();
  GameArt& art = GameArt::Get();
  BuildServicesObject();
  BuildBannerObject(false);
  BuildArena(world);
  BuildCamera(world);
  BuildFeedback(world);
  world.CreateObject("VelocidadeInimigos").AddComponent<VelocidadeInimigos>();

  PortalScript& portal = BuildPortal(world);
  PlayerControl& ship = BuildShip(world, false);
  // Moved down from the centre, where the portal stands, so that the run does not begin with the
  // ship on top of it. At -3.2 it is also below the life text.
  ship.transform().SetPosition({0, -3.2f});
  // The lives sit on the ship's own object, so they share its lifetime and need no pointer to find
  // it.
  auto& lives = ship.gameObject().AddComponent<HordasStats>();
  // Keeps the address of a prefab held by the templates, so the pickup list must not be rebuilt
  // during a run.
  lives.escudo = &PowerUpTemplates::Get().pickups[kShieldPickup];
  lives.ExplosaoGameOver = &ArenaTemplates::Get().shipExplosion;
  lives.Respawns = BuildRespawns(world);
  lives.somGameOver = art.sound("game_over");
  lives.somExplosaoPlayer = art.sound("explosion_big");
  lives.somHitPortal = art.sound("respawn");

  auto& waves = world.CreateObject("HordaSpawner").AddComponent<HordaSpawner>();
  // Pushed in template order, so an index into this list means the same group as the number in the
  // prefab's name. The reference matters here as well: the address stored must be that of the
  // template.
  for (const engine::Prefab& group : HordaTemplates::Get().waveModels) waves.waveModels.push_back(&group);
  waves.somBleep = art.sound("countdown");
  waves.somGo = art.sound("bleep");
  waves.TempoSpawn = 2;
  waves.veloInicial = 1.5f;
  waves.veloMax = 2;

  auto& bonus = world.CreateObject("SpawnerBonus").AddComponent<SpawnerBonus>();
  for (const engine::Prefab& pickUp : PowerUpTemplates::Get().pickups) bonus.PickUps.push_back(&pickUp);
  // The bounds keep 1.5 from each wall, so a pickup does not appear inside one or out of the
  // ship's reach.
  bonus.MinX = -kArenaHalfWidth + 1.5f;
  bonus.MaxX = kArenaHalfWidth - 1.5f;
  bonus.MinY = -kArenaHalfHeight + 1.5f;
  bonus.MaxY = kArenaHalfHeight - 1.5f;
  bonus.TempoSpawn = 9;

  BuildHud(world, ship, lives, waves, portal);
}

}  // namespace swarmfire
