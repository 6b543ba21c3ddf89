#pragma once
// What a 3D ray cast found.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct RaycastHit {
  Vec3 point;
  float distance = 0;
  /// The object of the collider hit; nullptr when the hit has no collider.
  GameObject* gameObject = nullptr;
  bool isTrigger = false;
};

}  // namespace engine
