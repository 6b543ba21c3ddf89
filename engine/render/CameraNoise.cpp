#include "engine/render/CameraNoise.h"

#include "engine/render/PerlinNoise.h"

namespace engine {

Vec2 CameraNoise::Advance(float dt) {
  // The phase accumulates so a change of frequency gain never jumps the picture.
  phase_ += dt * frequency * frequencyGain;
  float a = amplitude * amplitudeGain;
  offset_ = {PerlinNoise1D(phase_, 17) * a, PerlinNoise1D(phase_, 91) * a};
  return offset_;
}

}  // namespace engine
