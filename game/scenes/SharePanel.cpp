/*
 * Builds the sharing dialog: a text, three action buttons and a close button. ActionButton puts a
 * component on each action button and makes a click call one member function of it. The close
 * button only deactivates the panel, so the same objects can be shown again.
 */
#include "game/scenes/SharePanel.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/frontend/AbridorLinkCrossPlataform.h"
#include "game/frontend/IrParaSite.h"
#include "game/frontend/ShareGameScript.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::UiFactory;

// A button whose own component `T` does `operation` when clicked.
template <class T>
void ActionButton(engine::Transform& parent, const std::string& name, const std::string& text, engine::UiPlace place,
                  Color color, void (T::*operation)()) {
  engine::Button& b = UiFactory::MakeButton(parent, name, text, place, color);
  FitText(b);
  // The listener keeps a Ref, not a raw pointer, and tests it at each click, so a click does
  // nothing once the component is gone.
  Ref<T> target(&b.gameObject().AddComponent<T>());
  b.onClick.AddListener([target, operation] {
    if (target) (target.get()->*operation)();
  });
}

}  // namespace

GameObject& BuildSharePanel(engine::Transform& canvas) {
  Dialog d = MakeDialog(canvas, kSharePanel, Texto("COMPARTILHAR", "SHARE"), {800, 470});
  UiFactory::MakeLabel(d.box, "SharePanel.Text",
                       Texto("Conte aos amigos quantos vírus você já eliminou.", "Tell your friends how many viruses you have eliminated."),
                       {{0.5f, 0.5f}, {0, 100}, {740, 40}}, 28, Color::Hex(0xe8f4ff));
  ActionButton(d.box, "ShareGameScript.Compartilhar", Texto("COMPARTILHAR", "SHARE"), {{0.5f, 0.5f}, {0, 15}, {420, 84}},
               Color::Hex(0xffd23a, 0.85f), &ShareGameScript::Compartilhar);
  // This button and the next share a row: centres at -165 and 165 with a width of 310 leave 20
  // units between them.
  ActionButton(d.box, "AbridorLinkCrossPlataform.CliqueBotao", Texto("PÁGINA NA LOJA", "STORE PAGE"),
               {{0.5f, 0.5f}, {-165, -85}, {310, 72}}, kMenuButton, &AbridorLinkCrossPlataform::CliqueBotao);
  ActionButton(d.box, "IrParaSite.GoToSite", Texto("SITE", "WEBSITE"), {{0.5f, 0.5f}, {165, -85}, {310, 72}}, kMenuButton,
               &IrParaSite::GoToSite);
  // Closing needs no component of its own, only a Ref to the panel.
  MakeMenuButton(d.box, kShareClose, Texto("FECHAR", "CLOSE"), {{0.5f, 0}, {0, 30}, {240, 64}}, kMenuButton,
                 [panel = Ref<GameObject>(&d.panel)] {
                   if (panel) panel->SetActive(false);
                 });
  return d.panel;
}

}  // namespace swarmfire
