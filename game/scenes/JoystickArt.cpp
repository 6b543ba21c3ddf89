/*
 * Gives the stick's background and handle their sprites from GameArt and a white tint, which
 * leaves the art's own colours unchanged.
 */
#include "game/scenes/JoystickArt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

void UseJoystickArt(engine::Joystick& stick) {
  // An absent part is skipped; a present one must carry a UiImage.
  auto dress = [](engine::RectTransform* part, const char* sprite) {
    if (!part) return;
    auto* image = part->gameObject().GetComponent<engine::UiImage>();
    image->sprite = GameArt::Get().sprite(sprite);
    image->color = engine::Color::White();
  };
  dress(stick.background.get(), "ui_joystick_base");
  dress(stick.handle.get(), "ui_joystick_knob");
}

}  // namespace swarmfire
