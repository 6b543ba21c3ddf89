#pragma once
// Buttons of the online screens, each named after the operation it calls and calling it on its
// component while that still exists.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"

namespace swarmfire {

inline constexpr engine::Color kOnlineCyan = engine::Color::Hex(0x2ef2ff);
inline constexpr engine::Color kOnlinePanel = engine::Color::Hex(0x0c1030, 0.92f);
inline constexpr engine::Color kOnlineButton = engine::Color::Hex(0x2ef2ff, 0.8f);

template <class C>
engine::Button& MakeCallButton(engine::Transform& parent, const std::string& name, const std::string& text,
                               engine::UiPlace place, C& target, void (C::*operation)(),
                               engine::Color color = kOnlineButton) {
  engine::Button& b = engine::UiFactory::MakeButton(parent, name, text, place, color);
  engine::Ref<C> ref(&target);
  b.onClick.AddListener([ref, operation] {
    if (ref) (ref.get()->*operation)();
  });
  return b;
}

}  // namespace swarmfire
