#pragma once
// An axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center;
  /// Half the size along each axis; a flat 2D collider has no depth.
  Vec3 extents;

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
};

}  // namespace engine
