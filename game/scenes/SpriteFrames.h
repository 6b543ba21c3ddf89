#pragma once
// A sprite animated through the numbered frames of the art ("explosion_0", "explosion_1", ...).
#include <string_view>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace swarmfire {

/// Adds an additive sprite `width` world units across and an animator whose one state shows
/// frames prefix0 .. prefix(frames - 1) over `seconds`.
engine::Animator& AddSpriteFrames(engine::GameObject& o, std::string_view prefix, int frames, float width, float seconds,
                                  bool loop, int sortingOrder = 25);

}  // namespace swarmfire
