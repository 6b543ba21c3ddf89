#pragma once
// Keyboard and gamepad control of the UI. Arrows, the D-pad and the left stick move the focus to
// the nearest widget in that direction (wrapping round to the far side of the same row or
// column), Tab and Shift+Tab go through the widgets in reading order, Return, Space or pad A
// activate the focused one, and Escape or pad B close what it has open. A widget counts while a
// tap could reach it: interactable, shown, navigable and topmost at its centre, so panels over
// a screen shut off what lies beneath. The first key only shows the focus; while keys are in
// use, a focus that goes away (its panel closed, a new scene) moves to the first widget. Any
// pointer movement hands control back to the pointer.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Canvas;
class Selectable;

class FocusNavigator final : public WorldSystem {
 public:
  explicit FocusNavigator(World& world) : world_(world) {}
  static FocusNavigator& Of(World& world) { return world.System<FocusNavigator>(); }

  /// Handles this frame's keys, pad and stick; later calls in the same frame do nothing.
  void ProcessFrame();
  /// Whether `key` went down this frame and the UI did not use it. Game code asks this instead
  /// of Input for keys the UI also answers (Space, Return, Escape); navigation runs first.
  bool KeyDown(Key key);
  Selectable* focused() const;
  void SetFocus(Selectable* selectable);
  /// The widgets the focus can reach now, in reading order (top to bottom, left to right).
  std::vector<Selectable*> Candidates() const;
  /// Frames the focused widget when it lies on `canvas`.
  void DrawFocus(const Canvas& canvas, DrawList& list, const UiSpace& space) const;

 private:
  void Navigate(Vec2 screenDirection);
  void Step(int by);
  Vec2 StickPulse();

  World& world_;
  int64_t lastFrame_ = -1;
  Ref<GameObject> focusedObject_;
  Selectable* focused_ = nullptr;
  bool keysInUse_ = false;
  bool capturing_ = false;
  std::vector<Key> used_;
  Vec2 stickHeld_;
  double stickRepeatAt_ = 0;
};

}  // namespace engine
