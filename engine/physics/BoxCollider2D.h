#pragma once
// A rectangle of `size` centred on the object's origin plus the offset, turning with the object.
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() { BuildShapes(); }
  explicit BoxCollider2D(Vec2 size) : size_(size) { BuildShapes(); }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  int shapeCount() const override { return 1; }
  const b2Shape& shape(int) const override { return box_; }
  void BuildShapes() override;

 private:
  Vec2 size_{1, 1};
  b2PolygonShape box_;
};

}  // namespace engine
