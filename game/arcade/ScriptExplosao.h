#pragma once
// An explosion (tagged "explosao", so it kills the viruses it touches) that lives exactly as
// long as its animation plays.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace swarmfire {

class ScriptExplosao : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  /// Seconds until removal.
  float timer = 0;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
