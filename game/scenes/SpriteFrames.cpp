#include "game/scenes/SpriteFrames.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

engine::Animator& AddSpriteFrames(engine::GameObject& o, std::string_view prefix, int frames, float width, float seconds,
                                  bool loop, int sortingOrder) {
  const GameArt& art = GameArt::Get();
  const std::string name(prefix);
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(art.spriteWide(name + "0", width), engine::Color::White(),
                                                        sortingOrder);
  sprite.additive = true;
  engine::AnimatorState state{"Play", seconds, loop, {}, ""};
  for (int i = 0; i < frames; ++i) state.frames.push_back(art.spriteWide(name + std::to_string(i), width));
  auto& animator = o.AddComponent<engine::Animator>();
  animator.AddState(std::move(state));
  return animator;
}

}  // namespace swarmfire
