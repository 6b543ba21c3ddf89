#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SoftDot.h"

namespace engine {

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
  return static_cast<float>(random_ >> 8) / 16777215.0f;
}

void ParticleEmitter::Emit(int count) {
  Vec2 origin = transform().position().xy();
  float base = direction + transform().rotation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float angle = (base + (NextFloat() - 0.5f) * spread) * kDegToRad;
    float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * NextFloat();
    particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, lifetime});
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
