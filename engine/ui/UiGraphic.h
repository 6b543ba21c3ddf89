#pragma once
// Something drawn inside a canvas: an image, a label. Selectables tint it through `tint`,
// leaving the authored colour alone.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

/// Maps canvas units (y up) to screen pixels (y down).
struct UiSpace {
  float canvasHeight = 720;
  float scale = 1;
  void ToScreen(const UiRect& r, float& x, float& y, float& w, float& h) const {
    x = r.x * scale;
    y = (canvasHeight - r.y - r.h) * scale;
    w = r.w * scale;
    h = r.h * scale;
  }
};

class UiGraphic : public Component {
 public:
  Color color = Color::White();
  Color tint = Color::White();
  /// Whether pointer presses stop here (and reach the handlers on this object or its parents).
  bool raycastTarget = true;

  Color drawColor() const { return color * tint; }
  /// The object's rectangle (its RectTransform; the whole screen without one).
  UiRect rect() const;
  virtual void Draw(DrawList& list, const UiSpace& space) = 0;
};

}  // namespace engine
