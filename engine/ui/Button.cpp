/*
 * Runs onClick from a click or from the shortcut key, and drops both while the button is not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::Update() {
  if (shortcut != Key::Unknown && FocusNavigator::Of(gameObject().world()).KeyDown(shortcut)) Click();
}

}  // namespace engine
