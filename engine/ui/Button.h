#pragma once
// A push button: onClick runs when it is clicked (pointer or Click()) while interactable and
// active. A shortcut key (also pressed by a bound gamepad button) clicks it too.
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  Key shortcut = Key::Unknown;

  /// Clicks as a tap would. Returns false (and does nothing) when not interactable or inactive.
  bool Click();

  void OnPointerClick(const PointerInfo&) override { Click(); }
  void OnSubmit() override { Click(); }
  void Update() override;
};

}  // namespace engine
