#pragma once
// Queries against the 3D physics world. The game is 2D and builds no 3D world, so a ray never
// hits anything; callers keep their 3D code path and get "no hit".
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics3D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  /// Casts a ray from `origin` along `direction` up to `maxDistance` against `layerMask`.
  /// Returns true and fills `hit` on a hit; `hit` is left as it was otherwise.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask = kAllLayers);
};

}  // namespace engine
