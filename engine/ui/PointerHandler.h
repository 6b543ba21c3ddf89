#pragma once
// Pointer callbacks a UI component receives from the event system. Positions are canvas units.
#include "engine/core/Math.h"

namespace engine {

struct PointerInfo {
  int pointerId = 0;
  Vec2 position;       // now
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // since the previous event of this pointer
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerInfo&) {}
  virtual void OnPointerUp(const PointerInfo&) {}
  /// Released over the object it was pressed on, without a drag in between.
  virtual void OnPointerClick(const PointerInfo&) {}
  virtual void OnBeginDrag(const PointerInfo&) {}
  virtual void OnDrag(const PointerInfo&) {}
  virtual void OnEndDrag(const PointerInfo&) {}
  /// Whether a press held here turns into drag events (sliders, joysticks, movable controls).
  virtual bool wantsDrag() const { return false; }
  /// Another object was pressed while this one was selected (text fields stop editing).
  virtual void OnDeselect() {}
  /// While registered as the overlay (an open drop-down list) every press comes here first;
  /// true consumes it.
  virtual bool HandleOverlayPress(const PointerInfo&) { return false; }
};

}  // namespace engine
