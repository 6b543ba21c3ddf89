#pragma once

#include "engine/render/Image.h"

// Explosions, the portal, shields and small particles.
namespace art {

// The explosion animation: frame i of kExplosionFrames shows for kExplosionFrameSeconds,
// so an explosion lives kExplosionFrames × kExplosionFrameSeconds seconds.
inline constexpr int kExplosionFrames = 8;
inline constexpr float kExplosionFrameSeconds = 0.06f;

// Frame `frame` (clamped to the animation) of the explosion, `size` × `size`.
engine::Image DrawExplosion(int size, int frame);
// The lightning strike of the lightning bomb, an animation like the explosion.
inline constexpr int kLightningFrames = 6;
engine::Image DrawLightning(int size, int frame);
// The horde portal: swirling rings round a bright core. Rotating it animates the swirl.
engine::Image DrawPortal(int size);
// The force-field bubble round the ship, a pulsing loop of kShieldFrames frames of
// kShieldFrameSeconds each. The force shield's running time is derived from this length.
inline constexpr int kShieldFrames = 6;
inline constexpr float kShieldFrameSeconds = 0.25f;
engine::Image DrawForceShield(int size, int frame);
// The life shield: a ring of hearts' colour that breaks on the next hit.
engine::Image DrawLifeShield(int size);
// The red glow flashing on the ship during a dynamite countdown.
engine::Image DrawDynamiteGlow(int size);
// One puff of the fire-boost trail.
engine::Image DrawFirePuff(int size);
// The dashed orbit of a training target, with a small hub at its centre.
engine::Image DrawOrbitRing(int size);
// A hit spark: a small four-point star.
engine::Image DrawSpark(int size);
// A soft white dot for particle emitters (tinted by the emitter).
engine::Image DrawParticle(int size);

}  // namespace art
