#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/Rgba.h"

// The neon colours every sprite is drawn from, and small helpers to shade them.
namespace art::palette {

using engine::Rgba;

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kArena{8, 10, 22, 255};
inline constexpr Rgba kGrid{28, 40, 78, 255};
inline constexpr Rgba kCyan{40, 230, 255, 255};
inline constexpr Rgba kMagenta{255, 50, 210, 255};
inline constexpr Rgba kLime{120, 255, 60, 255};
inline constexpr Rgba kGreen{40, 255, 120, 255};
inline constexpr Rgba kYellow{255, 235, 50, 255};
inline constexpr Rgba kGold{255, 190, 40, 255};
inline constexpr Rgba kOrange{255, 130, 20, 255};
inline constexpr Rgba kRed{255, 50, 60, 255};
inline constexpr Rgba kPink{255, 110, 170, 255};
inline constexpr Rgba kPurple{170, 70, 255, 255};
inline constexpr Rgba kViolet{120, 90, 255, 255};
inline constexpr Rgba kBlue{50, 120, 255, 255};
inline constexpr Rgba kIce{190, 240, 255, 255};

// The colour-blind-safe set (after Okabe and Ito): hues that stay apart under red-green and
// blue-yellow colour blindness, lifted a little so they glow on the dark arena.
namespace daltonico {
inline constexpr Rgba kOrange{240, 170, 20, 255};
inline constexpr Rgba kSkyBlue{100, 190, 240, 255};
inline constexpr Rgba kBluishGreen{20, 190, 140, 255};
inline constexpr Rgba kYellow{245, 235, 80, 255};
inline constexpr Rgba kBlue{40, 140, 230, 255};
inline constexpr Rgba kVermillion{235, 110, 20, 255};
inline constexpr Rgba kReddishPurple{215, 135, 180, 255};
inline constexpr Rgba kWhite{235, 235, 235, 255};
}  // namespace daltonico

// Linear mix of two colours, t = 0 gives a, 1 gives b; alpha mixes too.
constexpr Rgba Mix(Rgba a, Rgba b, float t) {
  const auto lerp = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(x) + (static_cast<float>(y) - x) * t, 0.0f, 255.0f) +
                                     0.5f);
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}
// Towards white: the hot core of a neon tube.
constexpr Rgba Light(Rgba c, float t) { return Mix(c, kWhite.WithAlpha(c.a), t); }
// Towards black, alpha kept: the dim fill inside an outline.
constexpr Rgba Dark(Rgba c, float t) { return Mix(c, Rgba{0, 0, 0, c.a}, t); }
constexpr Rgba Alpha(Rgba c, float a) {
  return c.WithAlpha(static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f));
}

}  // namespace art::palette
