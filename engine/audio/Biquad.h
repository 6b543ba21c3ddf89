#pragma once

namespace engine {

// A second-order filter section (the usual audio-cookbook low-, high- and band-pass) at the
// clip sample rate. Cut-off can move between samples for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, float cutoff, float resonance = 0.7071f);

  // Recomputes the coefficients; the filter's memory is kept so a sweep does not click.
  void Set(float cutoff, float resonance);
  float Process(float input) {
    const float output = b0_ * input + z1_;
    z1_ = b1_ * input - a1_ * output + z2_;
    z2_ = b2_ * input - a2_ * output;
    return output;
  }

 private:
  Kind kind_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

}  // namespace engine
