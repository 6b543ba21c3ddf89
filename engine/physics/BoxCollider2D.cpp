#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes() {
  // Box2D cannot take a flat or inverted polygon; the thinnest box it handles stands in.
  float hx = std::max(size_.x * 0.5f, b2_linearSlop);
  float hy = std::max(size_.y * 0.5f, b2_linearSlop);
  box_.SetAsBox(hx, hy, {offset().x, offset().y}, 0);
}

}  // namespace engine
