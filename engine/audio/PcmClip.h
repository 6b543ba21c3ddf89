#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A sound held in memory: signed 16-bit samples at 44100 Hz, mono or interleaved stereo.
class PcmClip {
 public:
  static constexpr int kSampleRate = 44100;

  PcmClip() = default;
  // Throws std::invalid_argument unless channels is 1 or 2 and the samples fill whole frames.
  PcmClip(int channels, std::vector<std::int16_t> samples);
  // Converts float samples (interleaved, nominally −1..1) to 16 bits; values beyond ±1 are
  // clamped, so callers that care about clipping check the peak first.
  static PcmClip FromFloat(std::span<const float> samples, int channels);

  int Channels() const { return channels_; }
  std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Duration in seconds.
  float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(kSampleRate); }
  std::span<const std::int16_t> Samples() const { return samples_; }
  std::size_t ByteSize() const { return samples_.size() * sizeof(std::int16_t); }

 private:
  int channels_ = 1;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
