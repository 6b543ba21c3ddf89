/*
 * Compares the body's position with that of the last physics step and, when it moved farther than
 * its collider's smallest half-size, casts a ray along the path; a solid hit moves the object back
 * just short of the hit point.
 */
#include "game/arcade/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"

namespace swarmfire {

void DontGoThroughThings::Start() {
  myRigidbody = GetComponent<engine::Rigidbody2D>();
  myCollider = GetComponent<engine::CircleCollider2D>();
  if (myRigidbody) previousPosition = myRigidbody->position();
  if (myCollider) {
    engine::Vec3 e = myCollider->bounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
  }
  // With a minimum extent of 0.5 and a skin of 0.1, the centre is put 0.45 before the hit point.
  partialExtent = minimumExtent * (1 - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
  if (!myRigidbody) return;
  engine::Vec2 movement = myRigidbody->position() - previousPosition;
  // Squared lengths are compared so that the root is taken only for steps that need a ray.
  float sqrLength = movement.Dot(movement);
  if (sqrLength > sqrMinimumExtent) {
    float length = std::sqrt(sqrLength);
    engine::RaycastHit hit;
    if (engine::Physics3D::Raycast(engine::Vec3(previousPosition), engine::Vec3(movement), hit, length, layerMask)) {
      if (!hit.gameObject) return;
      // A trigger would get a 3D trigger notice, which no component of the game handles.
      if (!hit.isTrigger)
        transform().SetPosition(engine::Vec2{hit.point.x, hit.point.y} - movement / length * partialExtent);
    }
  }
  previousPosition = myRigidbody->position();
}

}  // namespace swarmfire
