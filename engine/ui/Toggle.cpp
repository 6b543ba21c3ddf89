/*
 * Keeps the checkmark in step with the on/off state; taps and submits pass through Click's
 * interactable check, which a direct SetIsOn call does not make.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::Start() {
  Selectable::Start();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (GameObject* c = checkmark.get()) c->SetActive(on_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on_ == on) return;
  on_ = on;
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(on_);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!on_);
  return true;
}

}  // namespace engine
