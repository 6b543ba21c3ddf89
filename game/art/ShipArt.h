#pragma once

#include "engine/render/Image.h"

// The player's ship, its shop skins and trails. The ship points up (its facing).
namespace art {

// Skins and trails the shop sells, ids 0 .. count − 1; id 0 of each is the free default.
inline constexpr int kShipSkinCount = 8;
inline constexpr int kTrailCount = 6;

// The ship arrow in skin `skin` (taken modulo kShipSkinCount), `size` × `size`.
engine::Image DrawShip(int size, int skin);
// The streak texture of trail `trail` (modulo kTrailCount): `length` wide, `thickness` high,
// brightest at x = 0 where it leaves the ship, fading out towards x = length.
engine::Image DrawTrail(int length, int thickness, int trail);
// The colour each trail is tinted with, for trail renderers that only take a colour.
engine::Rgba TrailColour(int trail);

}  // namespace art
