#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace engine {

// A float mixing bus of fixed length that sounds are rendered into before becoming a clip.
// A looping bus wraps whatever runs past its end back to the start, so a music loop that
// is rendered into one joins seamlessly.
class MixBuffer {
 public:
  MixBuffer(int channels, std::size_t frames, bool looping);

  // Mixes `count` samples from `voice()` starting at `startFrame`, scaled by `gain` and
  // placed by `pan` (−1 left .. 1 right; ignored in mono). Frames outside a non-looping
  // bus are dropped.
  template <typename Voice>
  void Render(std::int64_t startFrame, std::size_t count, float gain, float pan, Voice&& voice) {
    const float left = channels_ == 2 ? gain * (1.0f - pan) * 0.5f * 1.41421356f : gain;
    const float right = gain * (1.0f + pan) * 0.5f * 1.41421356f;
    const auto frames = static_cast<std::int64_t>(frames_);
    std::int64_t frame = startFrame;
    if (looping_) {
      frame %= frames;
      if (frame < 0) frame += frames;
    }
    for (std::size_t i = 0; i < count; ++i, ++frame) {
      const float sample = voice();
      if (looping_) {
        if (frame == frames) frame = 0;
      } else if (frame < 0 || frame >= frames) {
        continue;
      }
      float* out = &samples_[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_)];
      out[0] += sample * left;
      if (channels_ == 2) out[1] += sample * right;
    }
  }

  int Channels() const { return channels_; }
  std::size_t Frames() const { return frames_; }
  const std::vector<float>& Samples() const { return samples_; }
  // Largest absolute sample value.
  float Peak() const;
  // Scales everything so the peak becomes `peak` (silence stays silent).
  void Normalize(float peak);
  PcmClip ToClip() const { return PcmClip::FromFloat(samples_, channels_); }

 private:
  int channels_;
  std::size_t frames_;
  bool looping_;
  std::vector<float> samples_;
};

}  // namespace engine
