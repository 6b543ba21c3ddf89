/*
 * Each LateUpdate maps vertical speed to rotation, 3 degrees per unit: 5 gives level + 15, and
 * from 10 upward it stays at level + 30.
 */
#include "game/scenes/NoseTilt.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace swarmfire {

void NoseTilt::LateUpdate() {
  if (body) transform().SetLocalRotation(level + std::clamp(body->velocity().y * 3.0f, -50.0f, 30.0f));
}

}  // namespace swarmfire
