/*
 * Copies radius and offset into the Box2D circle; SetRadius turns a negative or NaN radius into 0.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius > 0 ? radius : 0;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes() {
  circle_.m_radius = radius_;
  circle_.m_p = {offset().x, offset().y};
}

}  // namespace engine
