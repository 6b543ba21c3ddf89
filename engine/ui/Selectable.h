#pragma once
// Base of the controls: an interactable flag and the tint of a target graphic for the normal,
// pressed and disabled looks. A control reacts only while interactable, enabled and on an
// active object. Keys and pads reach it through the FocusNavigator while it has the focus.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiGraphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  /// Tinted by state; the graphic on this object when not set.
  Ref<UiGraphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor = Color(0.75f, 0.75f, 0.75f);
  Color disabledColor = Color(0.45f, 0.45f, 0.5f, 0.6f);
  /// Whether the keyboard focus can land here (off for in-play controls that have their own keys).
  bool navigable = true;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  void Start() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerInfo&) override { pressed_ = true; }
  void OnPointerUp(const PointerInfo&) override { pressed_ = false; }

  /// Return, Space or pad A while focused.
  virtual void OnSubmit() {}
  /// An arrow while focused (x right, y up); true when the widget used it (a slider's value),
  /// so the focus stays.
  virtual bool OnNavigateKey(Vec2 /*direction*/) { return false; }
  /// Escape while focused; true when the widget used it (closed its list, ended an edit).
  virtual bool OnCancel() { return false; }
  /// True while the widget takes every key itself (a text field being edited).
  virtual bool takesKeys() const { return false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
