#pragma once
// Decoration that turns steadily about the view axis.
#include "engine/core/Component.h"

namespace swarmfire {

class Spinner : public engine::Component {
 public:
  /// Degrees per second, counter-clockwise.
  float speed = 40;
  void Update() override;
};

}  // namespace swarmfire
