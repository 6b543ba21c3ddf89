#pragma once
// Shake for a virtual camera: smooth noise whose size and speed are the profile's amplitude and
// frequency times the gains the game drives (0 gains: still).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CameraNoise : public Component {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 1;
  /// The profile: world units of offset and cycles per second at gain 1.
  float amplitude = 0.3f;
  float frequency = 8;

  /// Advances the noise by `dt` seconds (scaled by the frequency gain) and returns the offset.
  Vec2 Advance(float dt);
  Vec2 offset() const { return offset_; }

 private:
  float phase_ = 0;
  Vec2 offset_;
};

}  // namespace engine
