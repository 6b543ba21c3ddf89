#pragma once

#include "engine/audio/Oscillator.h"

namespace art {

// How a pitched voice sounds: its wave, envelope, optional low-pass and place in the mix.
struct Instrument {
  engine::Oscillator::Wave wave = engine::Oscillator::Wave::Square;
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.6f;
  float release = 0.08f;
  float gain = 0.3f;
  float pan = 0;             // −1 left .. 1 right
  float detuneCents = 0;     // above 0 adds a second, detuned oscillator for width
  float cutoff = 0;          // low-pass cut-off in Hz; 0 leaves the wave unfiltered
  float envelopeCutoff = 0;  // extra cut-off at the start of the note, falling with the envelope
  float pulseWidth = 0.5f;
};

}  // namespace art
