#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/PcmClip.h"

namespace engine {

// A band-limited periodic wave, one sample per Next() call at the clip sample rate.
// Frequency may change between samples (sweeps, vibrato) without a jump in phase.
// Next() is inline: it runs once per sample of every voice synthesised.
class Oscillator {
 public:
  enum class Wave { Sine, Triangle, Saw, Square };

  explicit Oscillator(Wave wave, float frequency = 440.0f, float phase = 0.0f)
      : wave_(wave), phase_(phase - std::floor(phase)) {
    SetFrequency(frequency);
  }

  void SetFrequency(float hertz) { step_ = std::clamp(hertz / static_cast<float>(PcmClip::kSampleRate), 0.0f, 0.45f); }
  // Fraction of the period the square wave is high, 0.05..0.95; the wave stays centred on 0.
  void SetPulseWidth(float width) { pulseWidth_ = std::clamp(width, 0.05f, 0.95f); }

  // The next sample, −1..1.
  float Next() {
    float value = 0;
    switch (wave_) {
      case Wave::Sine:
        value = TableSine(phase_);
        break;
      case Wave::Triangle:
        // Only the slope jumps, so the naive wave aliases little.
        value = 1.0f - 4.0f * std::abs(phase_ - 0.5f);
        break;
      case Wave::Saw:
        value = 2.0f * phase_ - 1.0f - PolyBlep(phase_, step_);
        break;
      case Wave::Square: {
        float shifted = phase_ + (1.0f - pulseWidth_);
        if (shifted >= 1.0f) shifted -= 1.0f;
        // Centred: a narrow pulse would otherwise carry a DC offset of 2 × width − 1.
        value = (phase_ < pulseWidth_ ? 1.0f : -1.0f) + PolyBlep(phase_, step_) - PolyBlep(shifted, step_) -
                (2.0f * pulseWidth_ - 1.0f);
        break;
      }
    }
    phase_ += step_;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return value;
  }

 private:
  static constexpr int kTableSize = 4096;
  // A sine table keeps synthesis fast; linear interpolation is far below 16-bit noise.
  static const std::array<float, kTableSize + 1>& SineTable();

  static float TableSine(float phase) {
    const float position = phase * kTableSize;
    const int index = std::min(static_cast<int>(position), kTableSize - 1);
    const float fraction = position - static_cast<float>(index);
    const auto& table = SineTable();
    const float a = table[static_cast<std::size_t>(index)];
    return a + (table[static_cast<std::size_t>(index) + 1] - a) * fraction;
  }

  // Polynomial band-limited step: softens the discontinuity of saw and square edges.
  static float PolyBlep(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }

  Wave wave_;
  float phase_;
  float step_ = 0;
  float pulseWidth_ = 0.5f;
};

}  // namespace engine
