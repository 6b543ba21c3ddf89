/*
 * Allocates a silent float bus, and measures or rescales its peak level.
 */
#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

MixBuffer::MixBuffer(int channels, std::size_t frames, bool looping)
    : channels_(channels), frames_(frames), looping_(looping) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("MixBuffer: channels must be 1 or 2");
  // Render() takes the start frame modulo the length, which with zero frames would divide by zero.
  if (looping && frames == 0) throw std::invalid_argument("MixBuffer: a looping bus needs at least one frame");
  samples_.assign(frames * static_cast<std::size_t>(channels), 0.0f);
}

float MixBuffer::Peak() const {
  float peak = 0;
  for (float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

void MixBuffer::Normalize(float peak) {
  const float current = Peak();
  // Silence has no peak to divide by; otherwise a peak of 0.5 brought to 0.9 uses a gain of 1.8.
  if (current <= 0) return;
  const float gain = peak / current;
  for (float& sample : samples_) sample *= gain;
}

}  // namespace engine
