#pragma once
// A sound in memory: signed 16-bit samples, mono or interleaved stereo, with its length known
// whether or not a device ever plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PcmClip;

class AudioClip {
 public:
  /// Throws std::invalid_argument unless channels is 1 or 2, the rate is positive and the
  /// samples fill whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                           std::vector<int16_t> samples);

  /// A copy of a synthesised clip.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, const PcmClip& pcm);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  /// Seconds.
  float length() const;

  /// The playing backend's converted copy, made on first play.
  mutable std::shared_ptr<void> backendData;
  mutable const void* backendOwner = nullptr;

 private:
  std::string name_;
  int channels_, sampleRate_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
