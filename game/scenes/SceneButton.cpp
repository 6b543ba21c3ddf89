/*
 * Makes a button that carries its own IrParaCena component holding the scene name; the click goes
 * through a Ref to it, so nothing is loaded once that component is gone.
 */
#include "game/scenes/SceneButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/frontend/IrParaCena.h"

namespace swarmfire {

engine::Button& MakeSceneButton(engine::Transform& parent, const std::string& scene, const std::string& text,
                                engine::UiPlace place, engine::Color color) {
  engine::Button& b =
      engine::UiFactory::MakeButton(parent, "IrParaCena.CarregarCena(" + scene + ")", text, place, color);
  auto& go = b.gameObject().AddComponent<IrParaCena>();
  go.nomeCena = scene;
  engine::Ref<IrParaCena> target(&go);
  b.onClick.AddListener([target] {
    if (target) target->CarregarCena();
  });
  return b;
}

}  // namespace swarmfire
