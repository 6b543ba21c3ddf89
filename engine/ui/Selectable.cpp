/*
 * Works out the tint afresh at each LateUpdate, so changing a flag or colour needs no
 * notification; disabled outranks pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void Selectable::Start() {
  if (!targetGraphic) targetGraphic = GetComponent<UiGraphic>();
}

void Selectable::LateUpdate() {
  if (UiGraphic* g = targetGraphic.get())
    g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
