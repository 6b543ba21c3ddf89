#pragma once

#include <cstdint>

#include "engine/render/Image.h"

// Enemy sprites. Every function draws a `size` × `size` image, transparent around the shape.
namespace art {

// A round virus with `spikes` knobbed spikes; `seed` varies spike lengths and the blobs inside.
engine::Image DrawVirus(int size, engine::Rgba colour, int spikes, std::uint32_t seed);
// The boss: large, double-rimmed, with a glaring face.
engine::Image DrawBoss(int size);
// The boss's living loop: frame i of kBossFrames, its spike rings turning against each other and
// breathing, its eyes flaring, the mouth leading along the image's up. Shown kBossFrameSeconds each.
inline constexpr int kBossFrames = 8;
inline constexpr float kBossFrameSeconds = 0.09f;
engine::Image DrawBossFrame(int size, int frame);
// The portal waves' mini-boss: armour plates round a virus body.
engine::Image DrawMiniBoss(int size);
// The small protector the boss fires.
engine::Image DrawProtector(int size);
// A virus of the horde waves that walks to the portal.
engine::Image DrawPortalVirus(int size);

}  // namespace art
