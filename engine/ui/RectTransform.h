#pragma once
// Anchored layout of a UI object inside its parent's rectangle (or the canvas): anchors are
// fractions of the parent, the pivot is a fraction of this rectangle, and anchoredPosition is
// the pivot's offset from the anchor point. Canvas units, y up.
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  /// Size beyond the anchors' span (the whole size when both anchors are equal).
  Vec2 sizeDelta{100, 100};

  /// This rectangle in canvas units.
  UiRect rect() const;
  /// Fills the parent exactly.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  /// Anchors and pivots at `anchor` (0..1 in the parent), placed at `offset` with `size`.
  void Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    sizeDelta = size;
  }
  /// The parent's rectangle: the parent RectTransform's, or the canvas's.
  UiRect parentRect() const;
};

}  // namespace engine
