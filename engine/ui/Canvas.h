#pragma once
// Root of a screen-space UI tree. Scales its reference resolution to the screen height, draws its
// descendants in hierarchy order (later siblings on top) above the world, frames the widget that
// has the keyboard focus, and has the shared event system deliver this frame's input.
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas : public Renderable {
 public:
  Vec2 referenceResolution{1280, 720};

  /// Canvas units per screen pixel and back.
  float scale() const;
  /// The whole canvas in its own units.
  UiRect rect() const;
  /// Screen pixels (y down) to canvas units (y up) and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  /// The screen in canvas units of the default reference resolution (for stray UI objects).
  static UiRect ScreenRect();

  bool screenSpace() const override { return true; }
  void Update() override;
  void Draw(DrawList& list, const View& view) override;
};

}  // namespace engine
