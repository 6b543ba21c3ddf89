#include "engine/ui/Button.h"

#include "engine/input/Input.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::Update() {
  if (shortcut != Key::Unknown && Input::GetKeyDown(shortcut)) Click();
}

}  // namespace engine
