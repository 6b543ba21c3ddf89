#pragma once
// Base of everything the display draws. Registers with the world's RenderRegistry while awake;
// subclasses that override Awake or OnDestroy call these versions too.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

class RenderRegistry;

class Renderable : public Component {
 public:
  /// Lower orders draw first; equal orders keep registration order.
  int sortingOrder = 0;

  void Awake() override;
  void OnDestroy() override;
  /// Adds this frame's draw commands (called only while active and enabled).
  virtual void Draw(DrawList& list, const View& view) = 0;
  /// Screen-space renderables (UI canvases) draw after the world, in screen pixels.
  virtual bool screenSpace() const { return false; }

 private:
  friend class RenderRegistry;
  RenderRegistry* registry_ = nullptr;
  size_t registryIndex_ = 0;
};

}  // namespace engine
