#pragma once
// The death effects of a bomb come by the hundred in one step: each burst template gets one
// object per scene that shows all its copies (their particles in one emitter, their animation
// frames drawn by this component) instead of an object per copy.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Renderable.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
struct AnimatorState;
struct Sprite;
}  // namespace engine

namespace swarmfire {

class EffectBatch : public engine::Renderable {
 public:
  /// Shows a copy of `effect` at `position` for `seconds` of game time, as Instantiate followed
  /// by Destroy(copy, seconds) would. Templates that are more than a burst (an emitter with its
  /// EffectBurst, and at most a sprite animated through one state, on one object) are
  /// instantiated that way.
  static void Play(const engine::Prefab& effect, engine::Vec3 position, float seconds);
  /// Makes the scene's batch for `effect`, which its first Play would make.
  static void Prepare(const engine::Prefab& effect);

  void Update() override;
  void Draw(engine::DrawList& list, const engine::View& view) override;

 private:
  struct Copy {
    engine::Vec2 position;
    float animationTime;
    double endsAt;  // game time
  };
  /// The scene's batch for `effect`, made on first use; nullptr when the template is not a burst.
  static EffectBatch* For(const engine::Prefab& effect);
  /// Takes over a freshly built copy of the template as the batch; false when it is not a burst.
  bool Adopt(engine::GameObject& host);
  void Add(engine::Vec3 position, float seconds);
  /// The sprite a copy shows `time` seconds into its animation, as its Animator would pick it.
  const engine::Sprite& FrameAt(float time) const;

  engine::SpriteRenderer* look_ = nullptr;
  const engine::AnimatorState* frames_ = nullptr;
  float animationSpeed_ = 1;
  engine::ParticleEmitter* particles_ = nullptr;
  int burst_ = 0;
  std::vector<Copy> copies_;
};

}  // namespace swarmfire
