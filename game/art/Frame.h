#pragma once

#include "engine/render/Image.h"

namespace art {

// Maps drawing units to pixels: the unit square −1..1 fills the image's shorter side,
// centred, so a sprite drawn in units looks the same at any size.
struct Frame {
  explicit Frame(const engine::Image& image)
      : cx(static_cast<float>(image.Width()) * 0.5f),
        cy(static_cast<float>(image.Height()) * 0.5f),
        unit(static_cast<float>(image.Width() < image.Height() ? image.Width() : image.Height()) * 0.5f) {}

  engine::Image::Point At(float x, float y) const { return {cx + x * unit, cy + y * unit}; }
  float Len(float units) const { return units * unit; }

  float cx;
  float cy;
  float unit;
};

}  // namespace art
