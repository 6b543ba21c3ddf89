/*
 * Resolves a rectangle by asking the parent for its own, so a call climbs the hierarchy until a
 * canvas, or a parent without a RectTransform, ends it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiRect RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return Canvas::ScreenRect();
  GameObject& p = parent->gameObject();
  if (auto* canvas = p.GetComponent<Canvas>()) return canvas->rect();
  if (auto* r = p.GetComponent<RectTransform>()) return r->rect();
  return Canvas::ScreenRect();
}

UiRect RectTransform::rect() const {
  UiRect p = parentRect();
  float minX = p.x + anchorMin.x * p.w, maxX = p.x + anchorMax.x * p.w;
  float minY = p.y + anchorMin.y * p.h, maxY = p.y + anchorMax.y * p.h;
  float w = maxX - minX + sizeDelta.x, h = maxY - minY + sizeDelta.y;
  // With a parent at x 0 and width 200, anchors and pivot at 0.5 and sizeDelta 100, px is 100 and
  // the left edge 50.
  float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace engine
