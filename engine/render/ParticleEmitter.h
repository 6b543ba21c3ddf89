#pragma once
// Cosmetic particles: emitted continuously at `emissionRate` per second and in bursts, they fly
// straight under gravity while size and colour move from start to end over their life.
// Particles stay where they were emitted (world space) and use their own random sequence, so
// effects never disturb the game's seeded generator.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleEmitter : public Renderable {
 public:
  float emissionRate = 10;  // particles per second while emitting
  float lifetime = 1;       // seconds
  float startSpeedMin = 1, startSpeedMax = 2;
  float startSize = 0.2f, endSize = 0;  // world units
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  /// Emission direction (degrees, counter-clockwise from +x, relative to the object) and spread.
  float direction = 90, spread = 360;
  Vec2 gravity;
  int maxParticles = 1000;
  bool additive = true;
  bool playOnAwake = true;
  /// Drawn for each particle; a soft round dot when not set.
  Sprite sprite;

  void Awake() override;
  void Update() override;
  void Draw(DrawList& list, const View& view) override;

  /// Starts or stops continuous emission; particles already out live on.
  void Play() { emitting_ = true; }
  void Stop() { emitting_ = false; }
  bool isEmitting() const { return emitting_; }
  /// Emits `count` particles at once from where the object stands.
  void Emit(int count);
  /// Emits `count` particles at once from `origin` (world space) instead.
  void EmitFrom(Vec2 origin, int count);
  void Clear() { particles_.clear(); }
  /// Room for `count` particles in all, so emitting up to there allocates nothing.
  void Reserve(int count) { particles_.reserve(static_cast<size_t>(std::max(count, 0))); }
  /// Restarts the random sequence from `seed`; waking seeds it from the object's identity.
  void SetSeed(uint32_t seed);
  int particleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    Vec2 position, velocity;
    float age, life;
  };
  /// The particles alive, oldest first; valid until the next emission or update.
  std::span<const Particle> particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float pending_ = 0;
  // Four xorshift32 generators, one per particle of a group of four, so a group is drawn at once.
  uint32_t random_[4] = {1, 2, 3, 4};
};

}  // namespace engine
