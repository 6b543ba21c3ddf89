#pragma once

#include <algorithm>

namespace engine {

// An attack-decay-sustain-release level curve over time in seconds. The note is held for
// `gate` seconds (attack and decay included), then released; decay and release fall
// along a squared curve, which sounds closer to a struck or plucked note than a straight line.
class Envelope {
 public:
  Envelope(float attack, float decay, float sustain, float gate, float release);
  // A hit with no sustain: rises in `attack`, dies away over `decay`.
  static Envelope Percussive(float attack, float decay);

  // Level 0..1 at `time` seconds after the note starts; 0 before and after. Inline: it runs
  // once per sample of every note synthesised.
  float Value(float time) const {
    if (time < 0 || time >= length_) return 0.0f;
    if (time < gate_) return Held(time);
    return Fall(releaseFrom_, 0.0f, (time - gate_) * inverseRelease_);
  }
  // Seconds until the level is back at 0.
  float Length() const { return length_; }

 private:
  static float Fall(float from, float to, float fraction) {
    const float remaining = 1.0f - std::clamp(fraction, 0.0f, 1.0f);
    return to + (from - to) * remaining * remaining;
  }
  float Held(float time) const {
    if (time < attack_) return time * inverseAttack_;
    if (time < attack_ + decay_) return Fall(1.0f, sustain_, (time - attack_) * inverseDecay_);
    return sustain_;
  }
  static float Inverse(float seconds) { return seconds > 0 ? 1.0f / seconds : 0.0f; }

  float attack_;
  float decay_;
  float sustain_;
  float gate_;
  float release_;
  float length_ = gate_ + release_;
  // Reciprocals and the level the release starts from, so Value() needs no division.
  float inverseAttack_ = Inverse(attack_);
  float inverseDecay_ = Inverse(decay_);
  float inverseRelease_ = Inverse(release_);
  float releaseFrom_ = Held(gate_);
};

}  // namespace engine
