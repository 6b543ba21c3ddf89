/*
 * Small float vectors passed by value: the arithmetic returns new vectors, while the compound
 * operators change the left side. Vec2 has the planar operations, and Vec3 carries z through its
 * arithmetic and its length. A Vec2 turns into a Vec3 implicitly, but going back takes xy(), which
 * drops z.
 */
#pragma once
// Small vector types for a 2D game whose transforms keep a z coordinate for draw depth.
#include <cmath>

namespace engine {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not caught here; Normalized() tests the length before it divides.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison with no tolerance, so two calculations of the same point may compare unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  /// Unit vector, or (0, 0) for a vector too short to normalise.
  Vec2 Normalized() const {
    float l = Length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  /// Rotated counter-clockwise by `degrees`.
  Vec2 Rotated(float degrees) const {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    // Turning (1, 0) by 90 degrees gives (0, 1), give or take rounding.
    return {x * c - y * s, x * s + y * c};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Assigning a Vec2 to a Vec3 therefore resets its depth to 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z = 0
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Expects lo <= hi; a NaN fails both tests and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Never runs past b: from 10 to 20 with t = 1.5 gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp(t, 0, 1); }

}  // namespace engine
