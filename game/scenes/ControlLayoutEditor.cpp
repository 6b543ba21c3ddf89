/*
 * Builds a hidden full-screen canvas on which copies of the ship's controls can be dragged and
 * resized. Each copy gets a ConfiguracaoPosicaoBotoes that knows its control's name and its size
 * slider, and the Save and Reset buttons run one operation over all of these editors. The caller
 * receives the canvas to show and a function that switches the look of the joystick's copy. The
 * callbacks outlive the build, so they hold Refs and test them before use.
 */
#include "game/scenes/ControlLayoutEditor.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/ConfiguracaoPosicaoBotoes.h"
#include "game/frontend/LayoutControle.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/ShipControls.h"
#include "game/shared/Chaves.h"
#include "game/shared/Controles.h"

namespace swarmfire {

using engine::Color;
using engine::Ref;
using engine::UiFactory;

namespace {
const Color kText = Color::Hex(0xe8f4ff);
}  // namespace

LayoutEditor BuildControlLayoutEditor(engine::World& world) {
  // Its own canvas, over the menu's advertisement banner (900), which would hide the bottom of
  // the screen, and under the platform's own screens (1000).
  engine::GameObject& view = UiFactory::MakeCanvas(world, kLayoutEditor, 950);
  // Everything else is placed on this backdrop, so hiding the canvas hides the whole editor.
  engine::Transform& t = UiFactory::MakePanel(view.transform(), "Layout backdrop", kMenuSky).transform();

  ShipControlFaces f = BuildShipControlFaces(t, kLayoutCopyPrefix);
  // Full bars show the complete area they take up, which is what the player is placing.
  for (engine::Slider* bar : {f.energy, f.fireBoost, f.shield}) bar->SetValueWithoutNotify(1);
  // The base must accept raycasts here, or a drag would pass through it.
  f.joystickBase->raycastTarget = true;
  // The bars are grabbed by their box, which a run does not show.
  f.bars->AddComponent<engine::UiImage>(Color(1, 1, 1, 0.06f));
  // Pairs each control's name with the object to move. The three bars count as one control and
  // move as a group.
  const std::pair<std::string_view, engine::GameObject*> copies[] = {
      {controles::kJoystick, &f.joystickBase->gameObject()}, {controles::kTiro, &f.fire->gameObject()},
      {controles::kGranada, &f.grenade->gameObject()},       {controles::kDina, &f.dynamite->gameObject()},
      {controles::kBarras, f.bars}};

  UiFactory::MakeLabel(t, "Layout hint",
                       Texto("Arraste os controles até onde quiser e ajuste o tamanho de cada um.",
                             "Drag the controls where you want them and set the size of each."),
                       {{0.5f, 0.5f}, {0, 165}, {760, 34}}, 24, kText.WithAlpha(0.8f));
  UiFactory::MakeLabel(t, "Layout size caption", Texto("TAMANHO", "SIZE"), {{0.5f, 0}, {0, 450}, {400, 34}}, 24, kMenuCyan)
      .bold = true;
  std::vector<Ref<ConfiguracaoPosicaoBotoes>> editors;
  // Five rows, 56 apart, at 400, 344, 288, 232 and 176 above the bottom edge.
  float y = 400;
  for (auto [nome, copy] : copies) {
    // The name is looked up for its two captions, so an entry added to copies needs a matching one
    // in that table.
    const ControleDaNave& c = ControleNamed(nome);
    auto& editor = copy->AddComponent<ConfiguracaoPosicaoBotoes>(std::string(nome));
    const std::string name = kLayoutCopyPrefix + std::string(nome);
    engine::Label& caption = UiFactory::MakeLabel(t, name + ".caption", Texto(c.portugues, c.ingles), {{0.5f, 0}, {-130, y}, {170, 30}},
                                                  22, kText);
    // The caption ends at X -45 and the slider begins at -30, so aligning right puts each word
    // next to its slider.
    caption.alignment = engine::TextAlign::Right;
    engine::Slider& size = UiFactory::MakeSlider(t, name + ".slTamanho", {{0.5f, 0}, {90, y}, {240, 22}}, kMenuCyan);
    // The limits are set before the value, so the value is not judged against the slider's default
    // range.
    size.minValue = LayoutControle::kTamanhoMin;
    size.maxValue = LayoutControle::kTamanhoMax;
    size.SetValueWithoutNotify(1);
    editor.slTamanho = &size;
    Ref<ConfiguracaoPosicaoBotoes> ref(&editor);
    // The editor reads the size from slTamanho, which is why that pointer is set before the
    // listener is added.
    size.onValueChanged.AddListener([ref](float) {
      if (ref) ref->AlterandoTamanho();
    });
    editors.push_back(ref);
    y -= 56;
  }

  // The buttons sit top left, where no control is designed to be.
  engine::Label& status = UiFactory::MakeLabel(t, "Layout status", "", {{0, 1}, {530, -108}, {220, 30}}, 22, kMenuCyan);
  Ref<engine::Label> statusRef(&status);
  // Turns a member function into a button callback. It runs the operation on each editor that
  // still exists, then shows the message, so the text appears after the work is done.
  auto forEach = [editors, statusRef](void (ConfiguracaoPosicaoBotoes::*operation)(), std::string said) {
    return [editors, statusRef, operation, said] {
      for (const auto& e : editors)
        if (e) (e.get()->*operation)();
      if (statusRef) statusRef->SetText(said);
    };
  };
  Ref<engine::GameObject> viewRef(&view);
  MakeMenuButton(t, kLayoutLeave, Texto("VOLTAR", "BACK"), {{0, 1}, {110, -50}, {180, 64}}, kMenuButton, [viewRef, statusRef] {
    // Leaving saves nothing. The status is cleared so that an old message is not there when the
    // editor opens again.
    if (viewRef) viewRef->SetActive(false);
    if (statusRef) statusRef->SetText("");
  });
  MakeMenuButton(t, kLayoutReset, Texto("REDEFINIR", "RESET"), {{0, 1}, {315, -50}, {210, 64}}, kMenuButton,
                 forEach(&ConfiguracaoPosicaoBotoes::ResetarPosicao, Texto("Salve para manter", "Save to keep it")));
  MakeMenuButton(t, kLayoutSave, Texto("SALVAR", "SAVE"), {{0, 1}, {530, -50}, {210, 64}}, kMenuCyan.WithAlpha(0.8f),
                 forEach(&ConfiguracaoPosicaoBotoes::SalvarConfig, Texto("Salvo!", "Saved!")));
  view.SetActive(false);
  // The faces struct is local to this call, while showMode is returned and kept by others, so it
  // takes its own Refs.
  Ref<engine::GameObject> fixedPicture(f.joystickStatic);
  Ref<engine::UiImage> base(f.joystickBase);
  auto showMode = [fixedPicture, base](bool fixo) {
    if (fixedPicture) fixedPicture->SetActive(fixo);
    // The base is made transparent rather than inactive, because it is the object that carries the
    // editor and takes the drag in both modes.
    if (base) base->color = base->color.WithAlpha(fixo ? 0.0f : 1.0f);
  };
  // Applied once now so the copy matches the saved choice; later changes have to come through the
  // returned function.
  showMode(Chaves::staticJoystick.Ler() == 1);
  return {view, showMode};
}

}  // namespace swarmfire
