/*
 * Moves a shot towards its followed object and reports the point it centres on, preferring the
 * look-at target.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void VirtualCamera::Advance(float dt) {
  GameObject* target = follow.get();
  if (!target) return;
  Vec3 here = transform().position();
  Vec2 goal = target->transform().position().xy() + followOffset;
  Vec2 next = goal;
  // Using dt in the exponent makes two half steps close as much as one whole step.
  if (damping > 0 && dt > 0) {
    // Exponential approach: after `damping` seconds about 95% of the gap is closed.
    float k = 1.0f - std::exp(-3.0f * dt / damping);
    next = here.xy() + (goal - here.xy()) * k;
  }
  // Depth stays as it was; following is two-dimensional.
  transform().SetPosition({next.x, next.y, here.z});
}

Vec2 VirtualCamera::shotCenter() const {
  if (GameObject* target = lookAt.get()) return target->transform().position().xy();
  return transform().position().xy();
}

}  // namespace engine
