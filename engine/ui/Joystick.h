#pragma once
// The on-screen stick. Its object's rectangle is the touch area; Horizontal and Vertical are in
// −1..1. Fixed: the background stays put. Floating: the background appears where the thumb
// lands and hides when released (or, with showAtRest, goes back to where it was placed). With
// no thumb on it, a gamepad's left stick drives the axes, then the arrow keys or WASD, and
// failing that the stick an automation script set.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class RectTransform;

class Joystick : public UiGraphic, public PointerHandler {
 public:
  enum class Mode { Fixed, Floating };
  Mode mode = Mode::Floating;
  /// Handle travel as a fraction of the background's radius.
  float handleRange = 1;
  /// Inputs shorter than this read as zero.
  float deadZone = 0;
  /// Floating only: while released the background waits at the place it had at Start.
  bool showAtRest = false;
  Ref<RectTransform> background, handle;

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;
  /// Whether a thumb is on the stick.
  bool held() const { return pointer_ >= 0; }

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Draw(DrawList&, const UiSpace&) override {}
  void OnPointerDown(const PointerInfo& p) override;
  void OnDrag(const PointerInfo& p) override;
  void OnPointerUp(const PointerInfo& p) override;
  bool wantsDrag() const override { return true; }

 private:
  void Follow(Vec2 canvasPoint);
  void Release();
  Vec2 touch_;
  int pointer_ = -1;
  Vec2 restAnchorMin_, restAnchorMax_, restPosition_;
};

}  // namespace engine
