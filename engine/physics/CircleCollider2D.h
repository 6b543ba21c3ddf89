#pragma once
// A disc of `radius` around the object's origin plus the offset.
#include <box2d/b2_circle_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() { BuildShapes(); }
  explicit CircleCollider2D(float radius) : radius_(radius > 0 ? radius : 0) { BuildShapes(); }

  float radius() const { return radius_; }
  /// Negative radii count as 0.
  void SetRadius(float radius);

 protected:
  int shapeCount() const override { return 1; }
  const b2Shape& shape(int) const override { return circle_; }
  void BuildShapes() override;

 private:
  float radius_ = 0.5f;
  b2CircleShape circle_;
};

}  // namespace engine
