#pragma once

#include "engine/render/Image.h"

// Bullets and thrown things; all fly towards the top of the image.
namespace art {

// One bullet per "shot" upgrade level 0..5, each bigger and brighter than the last.
inline constexpr int kBulletLevels = 6;

// The bullet of `level` (clamped to 0..5), `width` × `height`.
engine::Image DrawBullet(int width, int height, int level);
engine::Image DrawFireBall(int size);
engine::Image DrawGrenade(int size);
// The flash at the gun's muzzle when a shot leaves.
engine::Image DrawMuzzleFlash(int size);

}  // namespace art
