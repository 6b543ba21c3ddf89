#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SoftDot.h"

namespace engine {

namespace {
// A bomb's kills emit thousands of particles in one step, and the library's sine and cosine were
// most of their cost. Here: the quadrant, then short polynomials on [-pi/4, pi/4] (about 1e-7
// off), plenty for a spark's heading; no branches, as random headings mispredict them. The
// four-wide form below does the same operations in the same order, so both give the same bits.
constexpr float kRound = 12582912.0f;  // 1.5 * 2^23: adding it rounds to a whole number
constexpr float kTwoOverPi = 0.63661977f;
// pi/2 in three parts, so the remainder keeps its precision.
constexpr float kHalfPi1 = 1.5703125f, kHalfPi2 = 4.837512969970703125e-4f, kHalfPi3 = 7.54978995489188216e-8f;
constexpr float kSin1 = -1.6666654611e-1f, kSin2 = 8.3321608736e-3f, kSin3 = -1.9515295891e-4f;
constexpr float kCos1 = 4.166664568298827e-2f, kCos2 = -1.388731625493765e-3f, kCos3 = 2.443315711809948e-5f;
constexpr float kInRange = 1e5f;  // beyond it (and for NaN) the library's own

Vec2 Heading(float radians) {
  if (!(std::fabs(radians) < kInRange)) return {std::cos(radians), std::sin(radians)};
  const float q = (radians * kTwoOverPi + kRound) - kRound;
  const auto quadrant = static_cast<uint32_t>(static_cast<int32_t>(q));
  const float r = radians - q * kHalfPi1 - q * kHalfPi2 - q * kHalfPi3;
  const float r2 = r * r;
  const float s = r + r * r2 * (kSin1 + r2 * (kSin2 + r2 * kSin3));
  const float c = 1 - 0.5f * r2 + r2 * r2 * (kCos1 + r2 * (kCos2 + r2 * kCos3));
  // Odd quadrants swap the two; the quadrant's bits give their signs.
  const uint32_t swap = 0u - (quadrant & 1), cb = std::bit_cast<uint32_t>(c), sb = std::bit_cast<uint32_t>(s);
  const uint32_t x = ((cb & ~swap) | (sb & swap)) ^ (((quadrant + 1) & 2) << 30);
  const uint32_t y = ((sb & ~swap) | (cb & swap)) ^ ((quadrant & 2) << 30);
  return {std::bit_cast<float>(x), std::bit_cast<float>(y)};
}

constexpr float kUnit = 1.0f / 16777215.0f;  // the top 24 bits of a draw to 0..1

// One group of four particles: an angle and a speed each, one draw of each lane for the angles,
// then one for the speeds.
struct Group {
  float vx[4], vy[4];
};

struct Shape {
  float base, spread, speedMin, speedRange;
};

#if defined(__SSE2__)
__m128i NextLanes(__m128i s) {
  s = _mm_xor_si128(s, _mm_slli_epi32(s, 13));
  s = _mm_xor_si128(s, _mm_srli_epi32(s, 17));
  return _mm_xor_si128(s, _mm_slli_epi32(s, 5));
}

__m128 ToUnit(__m128i s) { return _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(s, 8)), _mm_set1_ps(kUnit)); }

void Headings(__m128 radians, __m128& x, __m128& y) {
  const __m128 q = _mm_sub_ps(_mm_add_ps(_mm_mul_ps(radians, _mm_set1_ps(kTwoOverPi)), _mm_set1_ps(kRound)),
                              _mm_set1_ps(kRound));
  const __m128i quadrant = _mm_cvttps_epi32(q);
  __m128 r = _mm_sub_ps(radians, _mm_mul_ps(q, _mm_set1_ps(kHalfPi1)));
  r = _mm_sub_ps(r, _mm_mul_ps(q, _mm_set1_ps(kHalfPi2)));
  r = _mm_sub_ps(r, _mm_mul_ps(q, _mm_set1_ps(kHalfPi3)));
  const __m128 r2 = _mm_mul_ps(r, r);
  __m128 sp = _mm_add_ps(_mm_set1_ps(kSin2), _mm_mul_ps(r2, _mm_set1_ps(kSin3)));
  sp = _mm_add_ps(_mm_set1_ps(kSin1), _mm_mul_ps(r2, sp));
  const __m128 s = _mm_add_ps(r, _mm_mul_ps(_mm_mul_ps(r, r2), sp));
  __m128 cp = _mm_add_ps(_mm_set1_ps(kCos2), _mm_mul_ps(r2, _mm_set1_ps(kCos3)));
  cp = _mm_add_ps(_mm_set1_ps(kCos1), _mm_mul_ps(r2, cp));
  const __m128 c = _mm_add_ps(_mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(_mm_set1_ps(0.5f), r2)),
                              _mm_mul_ps(_mm_mul_ps(r2, r2), cp));
  const __m128i one = _mm_set1_epi32(1), two = _mm_set1_epi32(2);
  const __m128i swap = _mm_sub_epi32(_mm_setzero_si128(), _mm_and_si128(quadrant, one));
  const __m128i cb = _mm_castps_si128(c), sb = _mm_castps_si128(s);
  const __m128i xs = _mm_slli_epi32(_mm_and_si128(_mm_add_epi32(quadrant, one), two), 30);
  const __m128i ys = _mm_slli_epi32(_mm_and_si128(quadrant, two), 30);
  x = _mm_castsi128_ps(_mm_xor_si128(_mm_or_si128(_mm_andnot_si128(swap, cb), _mm_and_si128(swap, sb)), xs));
  y = _mm_castsi128_ps(_mm_xor_si128(_mm_or_si128(_mm_andnot_si128(swap, sb), _mm_and_si128(swap, cb)), ys));
}

Group NextGroup(uint32_t (&lanes)[4], const Shape& d) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes));
  s = NextLanes(s);
  const __m128 u = _mm_sub_ps(ToUnit(s), _mm_set1_ps(0.5f));
  const __m128 radians =
      _mm_mul_ps(_mm_add_ps(_mm_set1_ps(d.base), _mm_mul_ps(u, _mm_set1_ps(d.spread))), _mm_set1_ps(kDegToRad));
  s = NextLanes(s);
  const __m128 speed = _mm_add_ps(_mm_set1_ps(d.speedMin), _mm_mul_ps(_mm_set1_ps(d.speedRange), ToUnit(s)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), s);
  alignas(16) float hx[4], hy[4];
  __m128 x, y;
  Headings(radians, x, y);
  _mm_store_ps(hx, x);
  _mm_store_ps(hy, y);
  if (_mm_movemask_ps(_mm_cmplt_ps(_mm_andnot_ps(_mm_set1_ps(-0.0f), radians), _mm_set1_ps(kInRange))) != 0xf) {
    alignas(16) float angles[4];
    _mm_store_ps(angles, radians);
    for (int i = 0; i < 4; ++i) {
      const Vec2 h = Heading(angles[i]);
      hx[i] = h.x;
      hy[i] = h.y;
    }
  }
  Group g;
  _mm_storeu_ps(g.vx, _mm_mul_ps(_mm_load_ps(hx), speed));
  _mm_storeu_ps(g.vy, _mm_mul_ps(_mm_load_ps(hy), speed));
  return g;
}
#else
uint32_t NextLane(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

Group NextGroup(uint32_t (&lanes)[4], const Shape& d) {
  float angles[4];
  for (int i = 0; i < 4; ++i) {
    const float u = static_cast<float>(NextLane(lanes[i]) >> 8) * kUnit - 0.5f;
    angles[i] = (d.base + u * d.spread) * kDegToRad;
  }
  Group g;
  for (int i = 0; i < 4; ++i) {
    const float speed = d.speedMin + d.speedRange * (static_cast<float>(NextLane(lanes[i]) >> 8) * kUnit);
    const Vec2 h = Heading(angles[i]);
    g.vx[i] = h.x * speed;
    g.vy[i] = h.y * speed;
  }
  return g;
}
#endif

// A 32-bit finaliser: neighbouring seeds give unrelated lanes.
uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  return h ^ (h >> 16);
}
}  // namespace

void ParticleEmitter::Awake() {
  Renderable::Awake();
  SetSeed(0x9e3779b9u ^ (gameObject().slotIndex() * 2654435761u) ^ gameObject().generation());
  emitting_ = playOnAwake;
}

void ParticleEmitter::SetSeed(uint32_t seed) {
  for (uint32_t i = 0; i < 4; ++i) random_[i] = std::max(Mix(seed + i * 0x9e3779b9u), 1u);  // xorshift stays at 0
}

void ParticleEmitter::Emit(int count) { EmitFrom(transform().position().xy(), count); }

void ParticleEmitter::EmitFrom(Vec2 origin, int count) {
  const int n = std::min(count, maxParticles - particleCount());
  if (n <= 0) return;
  const size_t size = particles_.size(), wanted = size + static_cast<size_t>(n);
  // One reserve per burst, to the powers of two that growing one at a time reaches (other sizes
  // made the heap trim and grow again between a bomb's bursts).
  if (particles_.capacity() < wanted) particles_.reserve(std::bit_ceil(wanted));
  const Shape shape{direction + transform().rotation(), spread, startSpeedMin, startSpeedMax - startSpeedMin};
  const float life = lifetime;
  for (int done = 0; done < n; done += 4) {
    const Group g = NextGroup(random_, shape);
    for (int i = 0; i < 4 && done + i < n; ++i) particles_.push_back({origin, {g.vx[i], g.vy[i]}, 0, life});
  }
}

void ParticleEmitter::Update() {
  const float dt = Time::deltaTime();
  const Vec2 dv = gravity * dt;
  // Ages and moves them, keeping the living in order, in one pass.
  auto kept = particles_.begin();
  for (const Particle& old : particles_) {
    Particle p = old;  // in registers: storing fields and then reading the whole back would stall
    p.age += dt;
    p.velocity += dv;
    p.position += p.velocity * dt;
    if (p.age < p.life) *kept++ = p;
  }
  particles_.erase(kept, particles_.end());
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
