/*
 * Gives an object an additive sprite and an animator that plays numbered frames. AddSpriteFrames
 * takes its state from Frames, which gathers the sprites named prefix0, prefix1 and so on at the
 * first request and returns the stored state afterwards.
 */
#include "game/scenes/SpriteFrames.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

namespace {
// Effects are copied by the hundred when a bomb clears the arena, so each animation's frames are
// looked up once, not per copy.
const engine::AnimatorState& Frames(std::string_view prefix, int frames, float width, float seconds, bool loop) {
  using Key = std::tuple<std::string, int, float, float, bool>;
  // References into a std::map stay valid as entries are added, so returning one is sound. Any
  // difference in the key, even in width or seconds, makes a separate entry.
  static std::map<Key, engine::AnimatorState> made;
  Key key{std::string(prefix), frames, width, seconds, loop};
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  engine::AnimatorState state{"Play", seconds, loop, {}, ""};
  for (int i = 0; i < frames; ++i)
    state.frames.push_back(GameArt::Get().spriteWide(std::string(prefix) + std::to_string(i), width));
  return made.emplace(std::move(key), std::move(state)).first->second;
}
}  // namespace

engine::Animator& AddSpriteFrames(engine::GameObject& o, std::string_view prefix, int frames, float width, float seconds,
                                  bool loop, int sortingOrder) {
  const engine::AnimatorState& state = Frames(prefix, frames, width, seconds, loop);
  // Starts on frame 0; with no frames, an empty sprite avoids indexing an empty list.
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(state.frames.empty() ? engine::Sprite{} : state.frames[0],
                                                        engine::Color::White(), sortingOrder);
  sprite.additive = true;
  auto& animator = o.AddComponent<engine::Animator>();
  animator.AddState(state);
  return animator;
}

}  // namespace swarmfire
