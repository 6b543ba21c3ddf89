/*
 * Ignores its arguments and reports no hit for every ray.
 */
#include "engine/physics/Physics3D.h"

namespace engine {

bool Physics3D::Raycast(Vec3, Vec3, RaycastHit&, float, uint32_t) { return false; }

}  // namespace engine
