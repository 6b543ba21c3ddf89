#pragma once
// A rectangle in canvas units: x, y is the bottom-left corner, y grows upwards.
#include "engine/core/Math.h"

namespace engine {

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace engine
