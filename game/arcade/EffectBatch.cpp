/*
 * Shows many copies of one effect template through a single host object. Play asks For for the
 * scene's batch: if there is one, Add emits the copy's particles at once and records its place and
 * end time; otherwise the template is instantiated in the ordinary way. Update then drops expired
 * copies and advances the animation of the rest, and Draw paints each with its current frame.
 * Adopt decides which templates qualify and silences the host's own components, whose work the
 * batch takes over.
 */
#include "game/arcade/EffectBatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/EffectBurst.h"

namespace swarmfire {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the world's delayed destruction
// A bomb in a full arena: its copies' particles fit without the emitter growing mid-burst.
constexpr int kCopiesReserved = 160;
}  // namespace

void EffectBatch::Play(const engine::Prefab& effect, engine::Vec3 position, float seconds) {
  if (EffectBatch* batch = For(effect)) {
    batch->Add(position, seconds);
    return;
  }
  engine::World& world = *engine::World::Current();
  engine::GameObject& copy = world.Instantiate(effect, position, 0.0f);
  world.Destroy(copy, seconds);
}

void EffectBatch::Prepare(const engine::Prefab& effect) { For(effect); }

EffectBatch* EffectBatch::For(const engine::Prefab& effect) {
  struct Entry {
    engine::Ref<EffectBatch> batch;  // empty again once its scene is gone
    bool burst = true;
  };
  // Templates are keyed by address, so each must stay at its address for as long as effects are
  // played.
  static std::unordered_map<const engine::Prefab*, Entry> entries;
  // A bomb's kills play the same template one after another.
  static const engine::Prefab* lastEffect = nullptr;
  static Entry* last = nullptr;
  if (lastEffect != &effect) {
    last = &entries[&effect];  // references into the map stay valid as it grows
    lastEffect = &effect;
  }
  Entry& entry = *last;
  engine::World& world = *engine::World::Current();
  // The batch reference is empty on first use and after a scene change, and either way a new host
  // is built. A template that Adopt turned down has burst false from then on and is not tried
  // again.
  if (entry.burst && !entry.batch) {
    world.BeginConstruction();
    engine::GameObject& host = effect.Build(world);
    auto& batch = host.AddComponent<EffectBatch>();
    // Adopt runs inside the construction bracket, so by its end the host's own burst is disabled
    // or the host is inactive.
    entry.burst = batch.Adopt(host);
    if (entry.burst) {
      entry.batch = &batch;
    } else {
      host.SetActive(false);  // never wakes
      world.Destroy(host);
    }
    world.EndConstruction();
  }
  return entry.batch.get();
}

bool EffectBatch::Adopt(engine::GameObject& host) {
  auto* burst = host.GetComponent<EffectBurst>();
  particles_ = host.GetComponent<engine::ParticleEmitter>();
  look_ = host.GetComponent<engine::SpriteRenderer>();
  auto* animator = host.GetComponent<engine::Animator>();
  const size_t known = 3 + (look_ != nullptr) + (animator != nullptr);  // the burst, its emitter and this
  // The component count must match exactly, because an extra component would bring behaviour the
  // batch does not reproduce. A positive lifetime is refused too: it belongs to a single copy,
  // while the host serves them all.
  if (!burst || !particles_ || burst->lifetime > 0 || !host.transform().children().empty() ||
      host.components().size() != known)
    return false;
  if (animator) {
    const auto& states = animator->states();
    // FrameAt can play just one state, so an animator that could move on to another is refused.
    if (!look_ || states.size() > 1 || animator->hasTransitions() || (!states.empty() && !states[0].next.empty()))
      return false;
    frames_ = states.empty() ? nullptr : &states[0];
    animationSpeed_ = animator->speed;
    animator->SetEnabled(false);
  }
  burst_ = burst->particles;
  burst->SetEnabled(false);
  // Each copy's own cap was far above one burst; shared, the cap must not cut copies short.
  particles_->maxParticles = std::numeric_limits<int>::max();
  // A burst of 12 particles reserves room for 1920.
  particles_->Reserve(burst_ * kCopiesReserved);
  copies_.reserve(kCopiesReserved);
  if (look_) {
    sortingOrder = look_->sortingOrder;
    look_->SetEnabled(false);
  }
  return true;
}

void EffectBatch::Add(engine::Vec3 position, float seconds) {
  copies_.push_back({position.xy(), 0, gameObject().world().clock().time + seconds});
  particles_->EmitFrom(position.xy(), burst_);
}

void EffectBatch::Update() {
  const double now = gameObject().world().clock().time;
  std::erase_if(copies_, [now](const Copy& c) { return now + kTimeEpsilon >= c.endsAt; });
  const float step = engine::Time::deltaTime() * animationSpeed_;
  for (Copy& c : copies_) c.animationTime += step;
}

// Needs look_, which Draw checks first. With 4 frames over 0.5 s, time 0.25 gives k = 0.5 and
// frame 2; time 0.625 gives k = 1.25, which wraps to frame 1 in a loop and otherwise stays on the
// last frame, 3.
const engine::Sprite& EffectBatch::FrameAt(float time) const {
  if (!frames_ || frames_->frames.empty()) return look_->sprite;
  float k = frames_->length > 0 ? time / frames_->length : 0;
  if (frames_->loop) k -= std::floor(k);
  const auto n = static_cast<int>(frames_->frames.size());
  const int frame = std::min(static_cast<int>(k * static_cast<float>(n)), n - 1);
  return frames_->frames[static_cast<size_t>(std::max(frame, 0))];
}

void EffectBatch::Draw(engine::DrawList& list, const engine::View& view) {
  if (!look_) return;
  const engine::Vec3 scale = transform().lossyScale();
  for (const Copy& c : copies_)
    engine::SpriteRenderer::DrawSprite(list, view, FrameAt(c.animationTime), c.position, 0, {scale.x, scale.y},
                                       look_->color, look_->flipX, look_->flipY, look_->additive);
}

}  // namespace swarmfire
