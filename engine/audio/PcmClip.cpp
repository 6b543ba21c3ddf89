#include "engine/audio/PcmClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

PcmClip::PcmClip(int channels, std::vector<std::int16_t> samples) : channels_(channels), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("PcmClip: channels must be 1 or 2");
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("PcmClip: sample count is not a whole number of frames");
  }
}

PcmClip PcmClip::FromFloat(std::span<const float> samples, int channels) {
  std::vector<std::int16_t> converted(samples.size());
  std::transform(samples.begin(), samples.end(), converted.begin(), [](float value) {
    // NaN has no integer value; treat it as silence.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    // Rounds half away from zero, as lround does, without a library call per sample.
    const float scaled = clamped * 32767.0f;
    return static_cast<std::int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
  });
  return PcmClip(channels, std::move(converted));
}

}  // namespace engine
