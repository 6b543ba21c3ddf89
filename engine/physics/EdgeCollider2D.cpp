/*
 * Turns each neighbouring pair of points into one Box2D edge, rebuilding the whole list when the
 * points change.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <utility>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : EdgeCollider2D(std::vector<Vec2>{{-0.5f, 0}, {0.5f, 0}}) {}

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {
  BuildShapes();
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes() {
  edges_.clear();
  Vec2 o = offset();
  for (size_t i = 1; i < points_.size(); ++i) {
    Vec2 a = points_[i - 1] + o, b = points_[i] + o;
    // Skipping a pair leaves a gap shorter than the slop, as the next edge still starts at its own
    // point.
    if ((b - a).Length() < b2_linearSlop) continue;
    b2EdgeShape edge;
    edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
    edges_.push_back(edge);
  }
}

}  // namespace engine
