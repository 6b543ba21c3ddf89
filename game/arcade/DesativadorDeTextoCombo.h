#pragma once
// Hides the combo-name label a few seconds after it was shown.
#include "engine/core/Component.h"

namespace swarmfire {

class DesativadorDeTextoCombo : public engine::Component {
 public:
  float timerDesativar = 4;
  float timer = 0;

  void OnEnable() override { timer = timerDesativar; }
  void FixedUpdate() override;
};

}  // namespace swarmfire
