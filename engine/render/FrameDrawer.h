#pragma once
// Collects one frame of a world: every enabled renderable through the main camera, then the
// screen-space layers, into a draw list, and submits it.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class FrameDrawer {
 public:
  /// Clears to the camera's background and draws `world` on a `width` × `height` screen.
  /// Returns the number of geometry calls.
  int Draw(World& world, Renderer& renderer, float width, float height);
  size_t lastCommandCount() const { return lastCommands_; }

 private:
  DrawList list_;
  size_t lastCommands_ = 0;
};

}  // namespace engine
