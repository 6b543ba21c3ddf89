#pragma once
// An on/off switch; the checkmark object is shown while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  Ref<GameObject> checkmark;

  bool isOn() const { return on_; }
  /// Changes the state; listeners hear of it only when it changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  /// Flips the state as a tap would; false when not interactable.
  bool Click();

  void Start() override;
  void OnPointerClick(const PointerInfo&) override { Click(); }
  void OnSubmit() override { Click(); }

 private:
  void ShowCheckmark();
  bool on_ = false;
};

}  // namespace engine
