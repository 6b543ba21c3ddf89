/*
 * Turns a cut-off and a resonance into the five coefficients that Process() applies to each
 * sample.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/PcmClip.h"

namespace engine {

Biquad::Biquad(Kind kind, float cutoff, float resonance) : kind_(kind) { Set(cutoff, resonance); }

void Biquad::Set(float cutoff, float resonance) {
  // Holding the cut-off to 0.45 of the sample rate keeps omega at or below 0.9 pi, so its sine,
  // and with it alpha, stays positive and a0 above 1.
  const float nyquistSafe = 0.45f * static_cast<float>(PcmClip::kSampleRate);
  const float omega = 2.0f * std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, nyquistSafe) /
                      static_cast<float>(PcmClip::kSampleRate);
  const float cosine = std::cos(omega);
  const float alpha = std::sin(omega) / (2.0f * std::max(resonance, 0.1f));
  const float a0 = 1.0f + alpha;
  float b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b1 = 1.0f - cosine;
      b0 = b2 = b1 * 0.5f;
      break;
    case Kind::HighPass:
      b1 = -(1.0f + cosine);
      b0 = b2 = -b1 * 0.5f;
      break;
    case Kind::BandPass:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  // Process() has no a0 term, so the other coefficients are divided by it.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cosine / a0;
  a2_ = (1.0f - alpha) / a0;
}

}  // namespace engine
