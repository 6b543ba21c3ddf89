/*
 * Builds the screen column of the settings: two buttons that step through levels and two toggles.
 * The level buttons keep no state of their own; they read the saved key whenever they draw or
 * step, so the caption matches what is stored. The palette toggle writes its key directly, while
 * fullscreen goes through an AlternarTelaCheia placed on the toggle's object.
 */
#include "game/scenes/ComfortSettings.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/AlternarTelaCheia.h"
#include "game/scenes/MenuWidgets.h"
#include "game/shared/Chaves.h"
#include "game/shared/Conforto.h"

namespace swarmfire {
namespace {

using engine::Color;
using engine::UiFactory;

// A button that steps through full, reduced and off, showing the level after its caption.
void LevelButton(engine::Transform& t, const char* name, const Chaves::Int& chave, std::string caption, float y) {
  // Made with an empty text, because show() writes the caption.
  engine::Button& button = UiFactory::MakeButton(t, name, "", {{0.5f, 1}, {0, y}, {350, 58}}, kMenuButton);
  engine::Ref<engine::Label> label = button.gameObject().GetComponentInChildren<engine::Label>();
  // Used without a test, so MakeButton must create a child Label even for an empty text.
  label->fontSize = 22;
  // Everything is captured by value because the listener keeps a copy of this function after
  // LevelButton has returned.
  auto show = [label, chave, caption] {
    // One name per level. If kNiveisConforto grows without a name added here, the new level shows
    // a blank.
    const std::array<std::string, kNiveisConforto> niveis = {Texto("NORMAL", "FULL"), Texto("REDUZIDO", "REDUCED"),
                                                            Texto("DESLIGADO", "OFF")};
    const int nivel = chave.Ler();
    // A saved value outside the range, such as -1 or 7, is shown as level 0.
    if (label) label->SetText(caption + ": " + niveis[nivel >= 0 && nivel < kNiveisConforto ? nivel : 0]);
  };
  show();
  button.onClick.AddListener([chave, show] {
    const int nivel = chave.Ler();
    // Steps 0, 1, 2 and back to 0; a value out of range also goes to 0. The write comes before
    // show(), which reads the key again.
    chave.Gravar(nivel >= 0 && nivel < kNiveisConforto - 1 ? nivel + 1 : 0);
    show();
  });
}

engine::Toggle& Switch(engine::Transform& t, const char* name, const std::string& text, bool on, float y) {
  engine::Toggle& toggle = UiFactory::MakeToggle(t, name, text, {{0.5f, 1}, {0, y}, {350, 40}}, kMenuCyan);
  // The state is set before the callers add their listeners, so opening the settings neither saves
  // a key nor switches the window.
  toggle.SetIsOn(on, false);
  return toggle;
}

}  // namespace

void BuildComfortSettings(engine::Transform& panel) {
  engine::GameObject& column = UiFactory::MakeObject(panel, "Comfort settings", {{0.5f, 0.5f}, {-10, 40}, {370, 320}});
  engine::Transform& t = column.transform();
  UiFactory::MakeLabel(t, "Comfort caption", Texto("TELA", "SCREEN"), {{0.5f, 1}, {0, 0}, {370, 50}}, 36, kMenuCyan).bold = true;
  // Rows are placed by hand from the top of the column. The 66 between these two leaves a gap of 8
  // between buttons 58 high.
  LevelButton(t, kFlashButton, Chaves::reduzirFlash, Texto("CLARÕES", "FLASHES"), -80);
  LevelButton(t, kShakeButton, Chaves::reduzirTremor, Texto("TREMOR", "SHAKE"), -146);
  // Exactly 1 counts as on; other stored values show the toggle as off.
  Switch(t, kPaletteToggle, Texto("Cores para daltônicos", "Colour-blind colours"), Chaves::paletaDaltonica.Ler() == 1, -212)
      .onValueChanged.AddListener([](bool on) { Chaves::paletaDaltonica.Gravar(on ? 1 : 0); });
  // The toggle starts from the window's actual state, not from the saved key, so it is right even
  // when the two differ.
  engine::Toggle& fullscreen = Switch(t, kFullscreenToggle, Texto("Tela cheia", "Fullscreen"), engine::System::Fullscreen(), -266);
  engine::Ref<AlternarTelaCheia> window(&fullscreen.gameObject().AddComponent<AlternarTelaCheia>());
  fullscreen.onValueChanged.AddListener([window](bool) {
    if (window) window->TrocarOpcao();
  });
}

}  // namespace swarmfire
