#include "engine/render/ParticleEmitter.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SoftDot.h"

namespace engine {

namespace {
// A bomb's kills emit thousands of particles in one step, and the library's sine and cosine were
// most of their cost. Here: the quadrant, then short polynomials on [-pi/4, pi/4] (about 1e-7
// off), plenty for a spark's heading; no branches, as random headings mispredict them.
Vec2 Heading(float radians) {
  if (!(std::fabs(radians) < 1e5f)) return {std::cos(radians), std::sin(radians)};  // NaN too
  constexpr float kRound = 12582912.0f;  // 1.5 * 2^23: adding it rounds to a whole number
  const float q = (radians * 0.63661977f + kRound) - kRound;
  const auto quadrant = static_cast<uint32_t>(static_cast<int32_t>(q));
  // pi/2 in three parts, so the remainder keeps its precision.
  const float r = radians - q * 1.5703125f - q * 4.837512969970703125e-4f - q * 7.54978995489188216e-8f;
  const float r2 = r * r;
  const float s = r + r * r2 * (-1.6666654611e-1f + r2 * (8.3321608736e-3f + r2 * -1.9515295891e-4f));
  const float c =
      1 - 0.5f * r2 + r2 * r2 * (4.166664568298827e-2f + r2 * (-1.388731625493765e-3f + r2 * 2.443315711809948e-5f));
  // Odd quadrants swap the two; the quadrant's bits give their signs.
  const uint32_t swap = 0u - (quadrant & 1), cb = std::bit_cast<uint32_t>(c), sb = std::bit_cast<uint32_t>(s);
  const uint32_t x = ((cb & ~swap) | (sb & swap)) ^ (((quadrant + 1) & 2) << 30);
  const uint32_t y = ((sb & ~swap) | (cb & swap)) ^ ((quadrant & 2) << 30);
  return {std::bit_cast<float>(x), std::bit_cast<float>(y)};
}
}  // namespace

void ParticleEmitter::Awake() {
  Renderable::Awake();
  random_ = 0x9e3779b9u ^ (gameObject().slotIndex() * 2654435761u) ^ gameObject().generation();
  if (random_ == 0) random_ = 1;
  emitting_ = playOnAwake;
}

float ParticleEmitter::NextFloat() {
  // xorshift32: fast, and independent of the game's generator.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) * (1.0f / 16777215.0f);
}

void ParticleEmitter::Emit(int count) {
  Vec2 origin = transform().position().xy();
  float base = direction + transform().rotation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float angle = (base + (NextFloat() - 0.5f) * spread) * kDegToRad;
    float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * NextFloat();
    particles_.push_back({origin, Heading(angle) * speed, 0, lifetime});
  }
}

void ParticleEmitter::Update() {
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_ || emissionRate <= 0) {
    pending_ = 0;
    return;
  }
  pending_ += emissionRate * dt;
  int due = static_cast<int>(pending_);
  pending_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleEmitter::Draw(DrawList& list, const View& view) {
  const Sprite& s = sprite.valid() ? sprite : SoftDot();
  const Texture* t = s.texture.get();
  float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
  float u0 = static_cast<float>(s.x) / tw, u1 = static_cast<float>(s.x + s.w) / tw;
  float v0 = static_cast<float>(s.y) / th, v1 = static_cast<float>(s.y + s.h) / th;
  BlendMode blend = additive ? BlendMode::Add : BlendMode::Alpha;
  for (const auto& p : particles_) {
    float k = p.life > 0 ? p.age / p.life : 1;
    float size = engine::Lerp(startSize, endSize, k) * view.pixelsPerUnit;
    Vec2 c = view.ToScreen(p.position);
    list.Rect(t, blend, c.x - size * 0.5f, c.y - size * 0.5f, size, size, u0, v0, u1, v1,
              Color::Lerp(startColor, endColor, k));
  }
}

}  // namespace engine
