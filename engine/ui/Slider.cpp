/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and the handle.
 * Presses, drags and sideways arrows all end in SetValue. That goes through Assign, which clamps,
 * rounds, stores and redraws, and it notifies listeners only if Assign reports a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

bool Slider::Assign(float v) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::nearbyint(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  return changed;
}

void Slider::SetValue(float v) {
  if (Assign(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { Assign(v); }

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float k = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {k, 1};
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin = {k, 0};
    h->anchorMax = {k, 1};
  }
}

void Slider::FollowPointer(Vec2 p) {
  if (!IsInteractable()) return;
  auto* r = GetComponent<RectTransform>();
  if (!r) return;
  UiRect area = r->rect();
  // With an area at x 100 and width 200, a pointer at 150 gives k 0.25; in a 0 to 10 range that is
  // 2.5.
  float k = area.w > 0 ? Clamp((p.x - area.x) / area.w, 0, 1) : 0;
  SetValue(minValue + (maxValue - minValue) * k);
}

void Slider::OnPointerDown(const PointerInfo& p) {
  Selectable::OnPointerDown(p);
  FollowPointer(p.position);
}

bool Slider::OnNavigateKey(Vec2 d) {
  if (d.x == 0) return false;
  float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
  SetValue(value_ + (d.x > 0 ? step : -step));
  // Also true at the end of the range, where the value stays put, so the arrow still counts as
  // used.
  return true;
}

void Slider::OnDrag(const PointerInfo& p) { FollowPointer(p.position); }

}  // namespace engine
