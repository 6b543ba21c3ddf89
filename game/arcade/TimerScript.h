#pragma once
// Fills a slider over `tempoSlider` seconds from the moment its object is shown.
#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace swarmfire {

class TimerScript : public engine::Component {
 public:
  engine::Slider* slTimer = nullptr;
  float tempoSlider = 10;
  float timer = 0;

  void OnEnable() override { timer = 0; }
  void Update() override;
  void OnDisable() override;
};

}  // namespace swarmfire
