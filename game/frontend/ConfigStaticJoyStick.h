#pragma once
// The settings' fixed-joystick switch: shows the saved choice and saves each change; the next
// run's joystick follows it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace swarmfire {

class ConfigStaticJoyStick : public engine::Component {
 public:
  engine::Ref<engine::Toggle> tglJoy;

  void Start() override;
  void TrocarOpcao();
};

}  // namespace swarmfire
