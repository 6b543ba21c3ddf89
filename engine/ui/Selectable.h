#pragma once
// Base of the controls: an interactable flag and the tint of a target graphic for the normal,
// pressed and disabled looks. A control reacts only while interactable, enabled and on an
// active object.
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

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  void Start() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerInfo&) override { pressed_ = true; }
  void OnPointerUp(const PointerInfo&) override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
