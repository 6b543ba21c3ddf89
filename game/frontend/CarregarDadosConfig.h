#pragma once
// Puts a real in-run control where the player's saved layout says, at the size it says, when the
// control is created. For the joystick it also shows the mode chosen in the settings: the fixed
// stick's picture, or the movable background.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace swarmfire {

class CarregarDadosConfig : public engine::Component {
 public:
  /// Fields are given here because the layout applies in Awake, as the control is created.
  explicit CarregarDadosConfig(std::string objeto, engine::Ref<engine::GameObject> imagemFixa = {},
                               engine::Ref<engine::UiImage> imagemMovel = {})
      : objetoSendoMovido(std::move(objeto)), imgStatic(imagemFixa), imgMovable(imagemMovel) {}

  std::string objetoSendoMovido;
  engine::Ref<engine::GameObject> imgStatic;
  engine::Ref<engine::UiImage> imgMovable;

  void Awake() override;
};

}  // namespace swarmfire
