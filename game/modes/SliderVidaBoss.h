#pragma once
// The boss's life bar: the share of its full life left, every physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace swarmfire {

class VirusBoss;

class SliderVidaBoss : public engine::Component {
 public:
  engine::Slider* sl = nullptr;
  engine::Ref<VirusBoss> vidaBoss;
  float vidaBase = 0;

  /// Finds the boss on screen each time the bar is shown.
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
