#pragma once
// A point that many bodies head for at one speed. Whoever owns it sets it once a step; the
// physics world moves each body chasing it as MovePosition would, in the pass it makes over
// its bodies before the step anyway, so a crowd steered alike costs no pass of its own.
#include "engine/core/Math.h"

namespace engine {

struct Chase {
  bool on = false;        // off: the chasers make no move of their own
  bool toTarget = false;  // on without a target: each holds its place through the step
  Vec3 target;
  float speed = 0;        // world units per second
};

/// The unit heading in the plane from `here` to `target`, their distance measured in 3D; none
/// once they meet.
inline Vec2 HeadingTo(Vec3 here, Vec3 target) {
  Vec3 to = target - here;
  float length = to.Length();
  return length > 1e-5f ? Vec2{to.x / length, to.y / length} : Vec2{};
}

/// Where a chaser at `here` is after `step` seconds.
inline Vec2 ChaseStep(const Chase& chase, Vec3 here, float step) {
  Vec2 at{here.x, here.y};
  return chase.toTarget ? at + HeadingTo(here, chase.target) * step * chase.speed : at;
}

}  // namespace engine
