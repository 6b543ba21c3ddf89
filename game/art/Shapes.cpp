/*
 * Builds sprite outlines as lists of pixel points, computed in drawing units and mapped through
 * the Frame. The first corner is not repeated at the end, so whoever draws an outline has to close
 * it. Jitter stands apart: a pure hash with no stored state.
 */
#include "game/art/Shapes.h"

#include <cmath>
#include <numbers>

namespace art::shapes {

constexpr float kPi = std::numbers::pi_v<float>;

Points Regular(const Frame& f, float x, float y, float radius, int sides, float rotation) {
  Points out;
  for (int i = 0; i < sides; ++i) {
    const float a = rotation + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    out.push_back(f.At(x + std::cos(a) * radius, y + std::sin(a) * radius));
  }
  return out;
}

Points Star(const Frame& f, float x, float y, float outer, float inner, int points, float rotation) {
  Points out;
  // Two corners per tip: 5 points give 10 corners 36 degrees apart, with even ones on the outer
  // radius.
  for (int i = 0; i < points * 2; ++i) {
    const float a = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back(f.At(x + std::cos(a) * r, y + std::sin(a) * r));
  }
  return out;
}

Points Place(const Frame& f, const Points& units, float x, float y, float scale) {
  Points out;
  for (const auto& p : units) out.push_back(f.At(x + p.x * scale, y + p.y * scale));
  return out;
}

Points Heart(const Frame& f, float x, float y, float size) {
  Points units;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / kSteps;
    const float s = std::sin(t);
    const float hx = 16.0f * s * s * s;
    const float hy = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The curve's y points up, hence the minus sign. At t = pi, hy is -17, so the lower tip lands
    // at 1.1 before scaling.
    units.push_back({hx / 17.0f, -hy / 17.0f + 0.1f});
  }
  return Place(f, units, x, y, size);
}

Points Bolt(const Frame& f, float x, float y, float size) {
  const Points units{{0.25f, -1.0f}, {-0.45f, 0.12f}, {-0.02f, 0.12f}, {-0.25f, 1.0f},
                     {0.5f, -0.18f}, {0.06f, -0.18f}, {0.35f, -1.0f}};
  return Place(f, units, x, y, size);
}

Points Comet(const Frame& f, float x, float y, float radius, float tipX, float tipY) {
  // The half circle is centred on the direction away from the tip. With the head at (0, 0) and the
  // tip at (0, 2), it runs from the left over the top to the right.
  const float away = std::atan2(y - tipY, x - tipX);
  Points out{f.At(tipX, tipY)};
  constexpr int kSteps = 20;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = away - kPi * 0.5f + kPi * static_cast<float>(i) / kSteps;
    out.push_back(f.At(x + std::cos(a) * radius, y + std::sin(a) * radius));
  }
  return out;
}

float Jitter(std::uint32_t seed, int index) {
  std::uint32_t h = seed * 0x9E3779B1u + static_cast<std::uint32_t>(index) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace art::shapes
