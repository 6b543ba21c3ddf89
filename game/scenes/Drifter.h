#pragma once
// Decoration that drifts slowly and wraps around the view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace swarmfire {

class Drifter : public engine::Component {
 public:
  engine::Vec2 velocity;
  float halfWidth = 17, halfHeight = 9.5f;
  void Awake() override;
  void Update() override;
};

}  // namespace swarmfire
