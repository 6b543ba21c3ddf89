#pragma once

#include <cstddef>

#include "engine/audio/Envelope.h"
#include "engine/audio/PcmClip.h"

namespace engine {

// Reads an envelope sample by sample from its start, evaluating it exactly every kBlock
// samples and interpolating in between: 0.36 ms steps are far finer than any envelope
// segment a sound uses, and evaluating every sample costs more than an oscillator.
// The envelope must outlive the track.
class EnvelopeTrack {
 public:
  explicit EnvelopeTrack(const Envelope& envelope) : envelope_(envelope), to_(envelope.Value(0)) {}

  // The level of the next sample.
  float Next() {
    if (step_ == 0) {
      from_ = to_;
      to_ = envelope_.Value(static_cast<float>(frame_ + kBlock) * (1.0f / PcmClip::kSampleRate));
    }
    const float level = from_ + (to_ - from_) * static_cast<float>(step_) * (1.0f / kBlock);
    if (++step_ == kBlock) step_ = 0;
    ++frame_;
    return level;
  }

 private:
  static constexpr int kBlock = 16;
  const Envelope& envelope_;
  std::size_t frame_ = 0;
  int step_ = 0;
  float from_ = 0;
  float to_;
};

}  // namespace engine
