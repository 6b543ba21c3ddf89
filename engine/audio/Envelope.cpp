/*
 * Limits the envelope's settings to usable ranges before the header's initialisers derive its
 * length and reciprocals from them.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

Envelope::Envelope(float attack, float decay, float sustain, float gate, float release)
    : attack_(std::max(attack, 0.0f)),
      decay_(std::max(decay, 0.0f)),
      sustain_(std::clamp(sustain, 0.0f, 1.0f)),
      gate_(std::max(gate, 0.0f)),
      release_(std::max(release, 0.0f)) {}

// The gate closes as the decay reaches zero, so no release is needed: 0.01 and 0.2 last 0.21 s.
Envelope Envelope::Percussive(float attack, float decay) { return Envelope(attack, decay, 0.0f, attack + decay, 0.0f); }

}  // namespace engine
