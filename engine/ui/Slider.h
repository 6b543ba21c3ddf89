#pragma once
// A horizontal slider from minValue to maxValue: shows its value with a fill and a handle, and
// follows the pointer when pressed and dragged (if interactable).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;
  /// Stretched from the left to the value; the handle's anchors sit at the value.
  Ref<RectTransform> fillRect, handleRect;

  float value() const { return value_; }
  /// Clamps (and rounds with wholeNumbers); listeners hear of real changes only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// The value as a fraction of the range.
  float normalizedValue() const;

  void Start() override;
  void OnPointerDown(const PointerInfo& p) override;
  void OnDrag(const PointerInfo& p) override;
  bool wantsDrag() const override { return true; }
  /// Left and right move the value by a tenth of the range (by one with wholeNumbers).
  bool OnNavigateKey(Vec2 direction) override;

 private:
  bool Assign(float v);
  void FollowPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
