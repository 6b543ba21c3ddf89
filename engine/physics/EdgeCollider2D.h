#pragma once
// An open line through `points` (object space, plus the offset), solid from both sides.
#include <vector>

#include <box2d/b2_edge_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  explicit EdgeCollider2D(std::vector<Vec2> points);

  const std::vector<Vec2>& points() const { return points_; }
  /// Fewer than two points make no line; segments shorter than Box2D's slop are left out.
  void SetPoints(std::vector<Vec2> points);

 protected:
  int shapeCount() const override { return static_cast<int>(edges_.size()); }
  const b2Shape& shape(int index) const override { return edges_[static_cast<size_t>(index)]; }
  void BuildShapes() override;

 private:
  std::vector<Vec2> points_;
  std::vector<b2EdgeShape> edges_;
};

}  // namespace engine
