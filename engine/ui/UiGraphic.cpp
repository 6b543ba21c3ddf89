/*
 * Gives a graphic the rectangle used for both drawing and hit tests, falling back to the screen's.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRect UiGraphic::rect() const {
  if (auto* r = GetComponent<RectTransform>()) return r->rect();
  return Canvas::ScreenRect();
}

}  // namespace engine
