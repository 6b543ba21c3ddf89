/*
 * Builds clips and checks their layout, so that length is known without touching the samples. The
 * factories all end in the one constructor through make_shared, which lets a clip hand out weak
 * references to itself. A deferred clip is first built empty, then given its frame count and its
 * sample maker.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/PcmClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("audio clip " + name_ + ": 1 or 2 channels");
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip " + name_ + ": sample rate must be positive");
  // The channel check above must come first, as it rules out a zero divisor here.
  if (samples_.size() % static_cast<size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip " + name_ + ": samples do not fill whole frames");
  frames_ = samples_.size() / static_cast<size_t>(channels_);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate, size_t frames,
                                             std::shared_ptr<DeferredSamples> samples) {
  // An empty vector passes the whole-frame check, so a bad channel count or rate still throws
  // here, while the given frame count is taken as it is.
  auto clip = Create(std::move(name), channels, sampleRate, {});
  clip->frames_ = frames;
  clip->deferred_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::vector<int16_t> samples) {
  return std::make_shared<AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, const PcmClip& pcm) {
  auto samples = pcm.Samples();
  return Create(std::move(name), pcm.Channels(), PcmClip::kSampleRate,
                std::vector<int16_t>(samples.begin(), samples.end()));
}

float AudioClip::length() const {
  return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

}  // namespace engine
