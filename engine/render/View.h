#pragma once
// Where the camera looks this frame: world units to screen pixels (y down).
#include "engine/core/Math.h"

namespace engine {

struct View {
  Vec2 center;                // world point at the middle of the screen
  float pixelsPerUnit = 72;   // screen height / (2 × orthographic size)
  float width = 1280, height = 720;

  Vec2 ToScreen(Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + width * 0.5f, height * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Vec2 ToWorld(Vec2 screen) const {
    return {(screen.x - width * 0.5f) / pixelsPerUnit + center.x, (height * 0.5f - screen.y) / pixelsPerUnit + center.y};
  }
  /// Half the visible extent in world units.
  Vec2 halfExtent() const { return {width * 0.5f / pixelsPerUnit, height * 0.5f / pixelsPerUnit}; }
};

}  // namespace engine
