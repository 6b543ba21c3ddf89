#pragma once
// Tunnelling guard for fast bodies: each step, looks for an obstacle skipped over since the last
// step and puts the body back in front of it. The test runs in the 3D physics world.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace engine

namespace swarmfire {

class DontGoThroughThings : public engine::Component {
 public:
  uint32_t layerMask = 0xFFFFFFFFu;
  float skinWidth = 0.1f;
  float minimumExtent = 0;
  float partialExtent = 0;
  float sqrMinimumExtent = 0;
  engine::Vec2 previousPosition;
  engine::Rigidbody2D* myRigidbody = nullptr;
  engine::CircleCollider2D* myCollider = nullptr;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
