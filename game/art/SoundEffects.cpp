/*
 * Synthesises the game's short sounds by layering tones, filtered noise and notes on one bus.
 * Gliding and noisy sounds call Sweep and NoiseSweep, whose callbacks work out one sample per
 * call; tunes set up an Instrument with Plain and place it with Arpeggio or voices::Note. The bus
 * is all that the layers of a sound share. Envelopes that have to fill a sound take their times
 * from Seconds, so the lengths in the recipe table also decide when those sounds fade.
 */
#include "game/art/SoundEffects.h"

#include <cmath>

#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"
#include "game/art/Voices.h"

namespace art::sfx {
namespace {

using engine::Biquad;
using engine::Envelope;
using engine::MixBuffer;
using engine::Noise;
using engine::Oscillator;
using Wave = engine::Oscillator::Wave;

constexpr float kRate = static_cast<float>(engine::PcmClip::kSampleRate);

// Callers subtract fixed margins from this, so a bus must be longer than its effect's margin or an
// envelope time turns negative: BossArrival needs more than 0.8 s.
float Seconds(const MixBuffer& bus) { return static_cast<float>(bus.Frames()) / kRate; }

// A tone gliding exponentially from `from` to `to` Hz over the whole bus.
void Sweep(MixBuffer& bus, Wave wave, float from, float to, const Envelope& envelope, float gain) {
  Oscillator osc(wave, from);
  // The per-frame factor is the Frames()-th root of to / from, so equal times give equal musical
  // intervals. From 1500 to 420 Hz the halfway pitch is about 794 Hz, not 960. `from` must not be
  // zero.
  const float ratio = std::pow(to / from, 1.0f / static_cast<float>(bus.Frames()));
  float hertz = from;
  std::size_t i = 0;
  // The callback advances i, hertz and the oscillator on each call, so it relies on being called
  // once per frame, in order.
  bus.Render(0, bus.Frames(), gain, 0, [&] {
    const float t = static_cast<float>(i++) / kRate;
    osc.SetFrequency(hertz);
    hertz *= ratio;
    return osc.Next() * envelope.Value(t);
  });
}

// Noise through a low-pass whose cut-off glides from `from` to `to` Hz.
void NoiseSweep(MixBuffer& bus, std::uint32_t seed, float from, float to, const Envelope& envelope, float gain) {
  Noise noise(seed);
  Biquad filter(Biquad::Kind::LowPass, from, 0.8f);
  const float length = Seconds(bus);
  std::size_t i = 0;
  bus.Render(0, bus.Frames(), gain, 0, [&] {
    // i is already one ahead when the test below runs, so the first retune comes on the 32nd
    // sample; until then the filter keeps the cut-off it was built with.
    const float t = static_cast<float>(i++) / kRate;
    // The cut-off moves every 32 samples: smooth to the ear, and filters stay cheap to set.
    if (i % 32 == 0) filter.Set(from * std::pow(to / from, t / length), 0.8f);
    return filter.Process(noise.Next()) * envelope.Value(t);
  });
}

// Notes one after another, each `step` seconds long.
void Arpeggio(MixBuffer& bus, const Instrument& voice, std::initializer_list<float> notes, float step) {
  std::int64_t at = 0;
  for (float note : notes) {
    // The note is held for 80 % of its step, which leaves a gap before the next one. `at` counts
    // frames, while the held time is in seconds.
    voices::Note(bus, voice, at, step * 0.8f, note);
    at += static_cast<std::int64_t>(step * kRate);
  }
}

// Cut-off and detune keep the Instrument defaults; effects that want them, such as GameOver, set
// them on the returned copy.
Instrument Plain(Wave wave, float gain, float decay, float sustain, float release) {
  Instrument i;
  i.wave = wave;
  i.gain = gain;
  i.attack = 0.003f;
  i.decay = decay;
  i.sustain = sustain;
  i.release = release;
  return i;
}

}  // namespace

void Shot(MixBuffer& bus) {
  Sweep(bus, Wave::Square, 1500.0f, 420.0f, Envelope::Percussive(0.002f, 0.11f), 0.5f);
  // A glide spans the whole bus, however short its envelope. This burst lasts 0.041 s of 0.12 s,
  // so the cut-off has only fallen to about 3700 Hz when it ends; a longer recipe would make it
  // brighter.
  NoiseSweep(bus, 11, 6000.0f, 1500.0f, Envelope::Percussive(0.001f, 0.04f), 0.4f);
}

void FireBallShot(MixBuffer& bus) {
  // The rising cut-off makes the noise swell instead of crack. The last two envelope times add up
  // to 0.34 s of the 0.35 s recipe.
  NoiseSweep(bus, 12, 400.0f, 3000.0f, Envelope(0.08f, 0.1f, 0.6f, 0.2f, 0.14f), 0.9f);
  Sweep(bus, Wave::Saw, 90.0f, 240.0f, Envelope(0.05f, 0.1f, 0.5f, 0.2f, 0.14f), 0.3f);
}

void Kill(MixBuffer& bus) {
  Sweep(bus, Wave::Triangle, 950.0f, 160.0f, Envelope::Percussive(0.002f, 0.22f), 0.6f);
  NoiseSweep(bus, 13, 5000.0f, 600.0f, Envelope::Percussive(0.001f, 0.12f), 0.5f);
}

void Hit(MixBuffer& bus) {
  Sweep(bus, Wave::Square, 2400.0f, 1800.0f, Envelope::Percussive(0.001f, 0.06f), 0.3f);
  NoiseSweep(bus, 14, 9000.0f, 4000.0f, Envelope::Percussive(0.001f, 0.05f), 0.4f);
}

void Explosion(MixBuffer& bus) {
  const float length = Seconds(bus);
  // Attack and decay together end 7 ms before the bus does, whatever its length, so the rumble is
  // not cut off.
  NoiseSweep(bus, 15, 4000.0f, 120.0f, Envelope::Percussive(0.003f, length - 0.01f), 1.0f);
  Sweep(bus, Wave::Sine, 90.0f, 32.0f, Envelope::Percussive(0.004f, length * 0.7f), 0.8f);
}

void BigExplosion(MixBuffer& bus) {
  const float length = Seconds(bus);
  // With the 1.6 s recipe the last two times are 0.35 and 1.24 s, ending 10 ms early. The crack
  // below uses another seed so that the two noise layers differ.
  NoiseSweep(bus, 16, 3000.0f, 60.0f, Envelope(0.004f, 0.3f, 0.45f, 0.35f, length - 0.36f), 1.0f);
  NoiseSweep(bus, 17, 9000.0f, 500.0f, Envelope::Percussive(0.001f, 0.25f), 0.5f);
  Sweep(bus, Wave::Sine, 70.0f, 25.0f, Envelope::Percussive(0.005f, length * 0.8f), 1.0f);
}

void BossArrival(MixBuffer& bus) {
  // A roar: a low saw dropping under rumbling noise, then a short metallic ring.
  const float length = Seconds(bus);
  Sweep(bus, Wave::Saw, 140.0f, 38.0f, Envelope(0.05f, 0.3f, 0.7f, length - 0.7f, 0.3f), 0.6f);
  NoiseSweep(bus, 18, 900.0f, 80.0f, Envelope(0.02f, 0.4f, 0.5f, length - 0.8f, 0.35f), 0.8f);
  Sweep(bus, Wave::Square, 220.0f, 110.0f, Envelope::Percussive(0.002f, 0.5f), 0.2f);
}

void BossHit(MixBuffer& bus) {
  Sweep(bus, Wave::Square, 700.0f, 380.0f, Envelope::Percussive(0.001f, 0.08f), 0.35f);
  NoiseSweep(bus, 19, 5000.0f, 1200.0f, Envelope::Percussive(0.001f, 0.06f), 0.4f);
}

void Bleep(MixBuffer& bus) {
  // Equal end points make the glide ratio 1, which gives a steady tone.
  Sweep(bus, Wave::Square, 1760.0f, 1760.0f, Envelope(0.003f, 0.05f, 0.6f, Seconds(bus) - 0.05f, 0.04f), 0.4f);
}

void Alarm(MixBuffer& bus) {
  // Two siren tones alternating four times a second.
  Oscillator osc(Wave::Square, 660.0f);
  const Envelope envelope(0.01f, 0.0f, 1.0f, Seconds(bus) - 0.06f, 0.05f);
  Biquad soften(Biquad::Kind::LowPass, 3000.0f);
  std::size_t i = 0;
  bus.Render(0, bus.Frames(), 0.5f, 0, [&] {
    const float t = static_cast<float>(i++) / kRate;
    // Each 0.5 s period holds the low tone, then the high one: t = 0.6 wraps to 0.1 and gives 660
    // Hz, t = 0.3 gives 880. One oscillator runs through all the switches.
    osc.SetFrequency(std::fmod(t, 0.5f) < 0.25f ? 660.0f : 880.0f);
    return soften.Process(osc.Next()) * envelope.Value(t);
  });
}

void Pickup(MixBuffer& bus) { Arpeggio(bus, Plain(Wave::Triangle, 0.5f, 0.05f, 0.6f, 0.05f), {72, 76, 79, 84}, 0.06f); }

void LifePickup(MixBuffer& bus) {
  Instrument bell = Plain(Wave::Sine, 0.35f, 0.3f, 0.2f, 0.15f);
  Arpeggio(bus, bell, {69, 73, 76, 81}, 0.09f);
  // The second pass starts at the same frames and lies 12 semitones higher (69 becomes 81), adding
  // a quieter octave.
  bell.wave = Wave::Triangle;
  bell.gain = 0.15f;
  Arpeggio(bus, bell, {81, 85, 88, 93}, 0.09f);
}

void ShieldPickup(MixBuffer& bus) {
  Oscillator a(Wave::Saw, 300.0f), b(Wave::Saw, 303.0f, 0.5f);
  Biquad band(Biquad::Kind::BandPass, 800.0f, 3.0f);
  const Envelope envelope(0.05f, 0.1f, 0.7f, Seconds(bus) - 0.2f, 0.19f);
  const float ratio = std::pow(3.0f, 1.0f / static_cast<float>(bus.Frames()));
  float hertz = 300.0f;
  std::size_t i = 0;
  bus.Render(0, bus.Frames(), 0.7f, 0, [&] {
    const float t = static_cast<float>(i++) / kRate;
    hertz *= ratio;
    a.SetFrequency(hertz);
    // The two saws stay 1 % apart, so their beating quickens from 3 Hz to 9 Hz as the pitch climbs
    // from 300 to 900 Hz.
    b.SetFrequency(hertz * 1.01f);
    // The band follows three times the pitch, so it stays on the same harmonic during the climb.
    if (i % 32 == 0) band.Set(hertz * 3.0f, 3.0f);
    return band.Process(a.Next() + b.Next()) * envelope.Value(t);
  });
}

void FireBoost(MixBuffer& bus) {
  NoiseSweep(bus, 18, 300.0f, 6000.0f, Envelope(0.02f, 0.2f, 0.6f, Seconds(bus) - 0.2f, 0.19f), 0.9f);
  Sweep(bus, Wave::Saw, 110.0f, 440.0f, Envelope(0.02f, 0.2f, 0.4f, Seconds(bus) - 0.2f, 0.19f), 0.2f);
}

void Coin(MixBuffer& bus) {
  const Instrument chime = Plain(Wave::Square, 0.3f, 0.15f, 0.3f, 0.1f);
  voices::Note(bus, chime, 0, 0.06f, 83);
  // Starts 0.01 s after the first note's held time ends, so the two chimes run into each other.
  voices::Note(bus, chime, static_cast<std::int64_t>(0.07f * kRate), 0.14f, 88);
}

void Jump(MixBuffer& bus) {
  Sweep(bus, Wave::Square, 280.0f, 900.0f, Envelope::Percussive(0.004f, Seconds(bus) - 0.01f), 0.4f);
}

void Click(MixBuffer& bus) {
  Sweep(bus, Wave::Sine, 2200.0f, 1400.0f, Envelope::Percussive(0.001f, Seconds(bus) - 0.005f), 0.5f);
  NoiseSweep(bus, 19, 8000.0f, 3000.0f, Envelope::Percussive(0.0005f, 0.01f), 0.3f);
}

void Combo(MixBuffer& bus) {
  Instrument zap = Plain(Wave::Saw, 0.25f, 0.08f, 0.5f, 0.05f);
  zap.cutoff = 3000;
  Arpeggio(bus, zap, {76, 79, 83, 88, 91}, 0.06f);
}

void GameOver(MixBuffer& bus) {
  Instrument sad = Plain(Wave::Saw, 0.3f, 0.3f, 0.6f, 0.25f);
  sad.cutoff = 1200;
  sad.detuneCents = 12;
  Arpeggio(bus, sad, {64, 63, 62}, 0.3f);
  // Three steps of 0.3 s end at 0.9 s. The last note is placed by hand to hold the full 0.3 s,
  // where Arpeggio would hold it for 0.24.
  voices::Note(bus, sad, static_cast<std::int64_t>(0.9f * kRate), 0.3f, 61);
}

void Victory(MixBuffer& bus) {
  Instrument brass = Plain(Wave::Square, 0.25f, 0.1f, 0.7f, 0.2f);
  brass.cutoff = 3500;
  Arpeggio(bus, brass, {67, 72, 76}, 0.12f);
  // Three steps of 0.12 s end at 0.36 s, where both closing notes start together as a chord.
  // Changing the step means changing this start too.
  voices::Note(bus, brass, static_cast<std::int64_t>(0.36f * kRate), 0.5f, 79);
  voices::Note(bus, brass, static_cast<std::int64_t>(0.36f * kRate), 0.5f, 84);
}

void CountDown(MixBuffer& bus) {
  voices::Note(bus, Plain(Wave::Square, 0.3f, 0.05f, 0.5f, 0.04f), 0, Seconds(bus) - 0.06f, 81);
}

void Score(MixBuffer& bus) {
  const Instrument ding = Plain(Wave::Triangle, 0.4f, 0.12f, 0.2f, 0.08f);
  voices::Note(bus, ding, 0, 0.05f, 84);
  voices::Note(bus, ding, static_cast<std::int64_t>(0.05f * kRate), 0.08f, 91);
}

void Respawn(MixBuffer& bus) {
  // Both recipes last 0.5 s, so the shield sound is the same here; another length would stretch
  // its glide.
  ShieldPickup(bus);
  Instrument sparkle = Plain(Wave::Sine, 0.15f, 0.1f, 0.3f, 0.1f);
  Arpeggio(bus, sparkle, {84, 88, 91, 96}, 0.1f);
}

}  // namespace art::sfx
