// A lightning bomb's death effects: 145 bursts of 12 particles into one emitter and the frame
// update that moves them, beside a plain loop doing the same work (a vector of particles, one
// xorshift generator, the library's sine and cosine), in the same run.
// Run: build/release/bin/bench_particles --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace {

// One pass handles 145 × 12 = 1,740 particles; the emitter's limit and the plain vector's reserve
// both use this product, so neither side drops or reallocates.
constexpr int kBursts = 145, kPerBurst = 12;
constexpr float kFrame = 1.0f / 60;

// Burst 20 lands on (1, 3). Since 13 and 7 share no factor, positions repeat only after 91 bursts.
engine::Vec2 Origin(int burst) { return {static_cast<float>(burst % 13) - 6, static_cast<float>(burst % 7) - 3}; }

void Count(benchmark::State& state) {
  // The rate is particles per second; inverting it gives seconds per particle, printed with a nano
  // prefix.
  state.counters["ns_per_particle"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBursts * kPerBurst,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BombBurst(benchmark::State& state) {
  engine::World world;
  auto& emitter = world.CreateObject("Sparks").AddComponent<engine::ParticleEmitter>();
  emitter.playOnAwake = false;
  emitter.lifetime = 0.5f;
  emitter.gravity = {0, -2};
  emitter.maxParticles = kBursts * kPerBurst;
  // An untimed frame, so work the world does once at its start stays out of the loop.
  world.Frame(kFrame);
  for (auto _ : state) {
    for (int b = 0; b < kBursts; ++b) emitter.EmitFrom(Origin(b), kPerBurst);
    world.Frame(kFrame);
    benchmark::DoNotOptimize(emitter.particles().data());
    // Particles live 0.5 s and a frame lasts 1/60 s, so without this they would pile up to the
    // limit over the iterations.
    emitter.Clear();
  }
  Count(state);
}
BENCHMARK(BM_BombBurst)->Unit(benchmark::kMicrosecond);

struct Particle {
  engine::Vec2 position, velocity;
  float age, life;
};

void BM_PlainBurst(benchmark::State& state) {
  const float direction = 90, spread = 360, speedMin = 1, speedMax = 2, lifetime = 0.5f;
  const engine::Vec2 gravity{0, -2};
  uint32_t random = 0x9e3779b9u;
  // The xorshift state must never be zero, or it would stay zero. The top 24 bits fit a float
  // exactly and scale to 0 to 1.
  auto next = [&random] {
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    return static_cast<float>(random >> 8) * (1.0f / 16777215.0f);
  };
  std::vector<Particle> particles;
  particles.reserve(kBursts * kPerBurst);
  for (auto _ : state) {
    for (int b = 0; b < kBursts; ++b) {
      const engine::Vec2 origin = Origin(b);
      for (int i = 0; i < kPerBurst; ++i) {
        // A spread of 360 around 90 gives angles from -90 to 270 degrees, a full circle.
        const float angle = (direction + (next() - 0.5f) * spread) * engine::kDegToRad;
        const float speed = speedMin + (speedMax - speedMin) * next();
        particles.push_back({origin, engine::Vec2{std::cos(angle), std::sin(angle)} * speed, 0, lifetime});
      }
    }
    for (Particle& p : particles) {
      p.age += kFrame;
      // Velocity changes before position, so the new speed already counts in this frame's move.
      p.velocity += gravity * kFrame;
      p.position += p.velocity * kFrame;
    }
    // After one frame the age is 1/60 against a life of 0.5, so this pass costs the test but
    // removes nothing.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    benchmark::DoNotOptimize(particles.data());
    particles.clear();
  }
  Count(state);
}
BENCHMARK(BM_PlainBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
