#pragma once
// A button that loads a scene, named after what it calls ("IrParaCena.CarregarCena(Game)").
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace swarmfire {

engine::Button& MakeSceneButton(engine::Transform& parent, const std::string& scene, const std::string& text,
                                engine::UiPlace place, engine::Color color);

}  // namespace swarmfire
