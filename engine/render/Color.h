/*
 * Keeps tints as floats through construction and multiplication, which do not clamp, and brings
 * them into range only when a channel is read as a byte.
 */
#pragma once
// Linear RGBA colour with components in 0..1, as sprites, text and particles are tinted.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0x05060f becomes 5/255, 6/255 and 15/255. Bits above the low 24 are masked off, so alpha
    // comes only from the parameter.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    // The qualifier is needed because this member hides the namespace's Lerp.
    return {engine::Lerp(x.r, y.r, t), engine::Lerp(x.g, y.g, t), engine::Lerp(x.b, y.b, t),
            engine::Lerp(x.a, y.a, t)};
  }
  /// 0..255 per channel, rounded and clamped.
  uint8_t R8() const { return To8(r); }
  uint8_t G8() const { return To8(g); }
  uint8_t B8() const { return To8(b); }
  uint8_t A8() const { return To8(a); }

 private:
  // Adding 0.5 makes the truncating cast round: 0.5 gives 127.5 + 0.5 = 128.
  static uint8_t To8(float v) { return static_cast<uint8_t>(Clamp(v, 0, 1) * 255.0f + 0.5f); }
};

}  // namespace engine
