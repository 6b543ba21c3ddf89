#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "game/art/Frame.h"

// Outlines shared by several sprites, in drawing units (see Frame), and a seeded jitter.
namespace art::shapes {

using Points = std::vector<engine::Image::Point>;

// A regular polygon of `sides` corners on a circle; the first corner at `rotation` radians
// (0 points right, angles grow clockwise on screen).
Points Regular(const Frame& f, float x, float y, float radius, int sides, float rotation = 0);
// A star alternating outer and inner radius, `points` tips.
Points Star(const Frame& f, float x, float y, float outer, float inner, int points, float rotation = 0);
// Transforms unit-space points: scale, then translate, then map to pixels.
Points Place(const Frame& f, const Points& units, float x, float y, float scale);
Points Heart(const Frame& f, float x, float y, float size);
Points Bolt(const Frame& f, float x, float y, float size);
// A teardrop: round head of `radius` at (x, y) drawn out to a point at (tipX, tipY).
Points Comet(const Frame& f, float x, float y, float radius, float tipX, float tipY);
// A deterministic value in 0..1 from a seed and an index.
float Jitter(std::uint32_t seed, int index);

}  // namespace art::shapes
