#pragma once
// A sound in memory: signed 16-bit samples, mono or interleaved stereo, with its length known
// whether or not a device ever plays it. A deferred clip has its samples made when they are first
// read (by a device playing it), so sounds a silent run never plays are never made.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Deferred.h"

namespace engine {

class PcmClip;

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  /// Throws std::invalid_argument unless channels is 1 or 2, the rate is positive and the
  /// samples fill whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                           std::vector<int16_t> samples);

  /// A copy of a synthesised clip.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, const PcmClip& pcm);
  using DeferredSamples = Deferred<std::vector<int16_t>>;
  /// A clip of `frames` frames whose samples `samples` makes on first read; throws as the
  /// constructor does.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate, size_t frames,
                                           std::shared_ptr<DeferredSamples> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  /// Makes the samples first for a deferred clip (waiting if another thread is making them).
  const std::vector<int16_t>& samples() const { return deferred_ ? deferred_->Get() : samples_; }
  /// Whether the samples can be read without waiting.
  bool ready() const { return !deferred_ || deferred_->ready(); }
  /// Seconds.
  float length() const;

  /// Releases the backend's copy first: it may play from the samples themselves.
  ~AudioClip() { backendData.reset(); }

  /// The playing backend's converted copy (or view of the samples), made on first play.
  mutable std::shared_ptr<void> backendData;
  mutable const void* backendOwner = nullptr;

 private:
  std::string name_;
  int channels_, sampleRate_;
  size_t frames_;
  std::vector<int16_t> samples_;
  std::shared_ptr<DeferredSamples> deferred_;
};

}  // namespace engine
