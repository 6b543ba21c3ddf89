#include "game/art/Voices.h"

#include <cmath>

#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"

namespace art::voices {
namespace {

using engine::Biquad;
using engine::Envelope;
using engine::MixBuffer;
using engine::Noise;
using engine::Oscillator;
using engine::PcmClip;

constexpr float kRate = static_cast<float>(PcmClip::kSampleRate);

std::size_t FramesOf(float seconds) { return static_cast<std::size_t>(std::ceil(seconds * kRate)); }

}  // namespace

float MidiToHertz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void Note(MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate, float midiNote) {
  const float hertz = MidiToHertz(midiNote);
  const Envelope envelope(instrument.attack, instrument.decay, instrument.sustain, gate, instrument.release);
  Oscillator main(instrument.wave, hertz);
  main.SetPulseWidth(instrument.pulseWidth);
  const bool wide = instrument.detuneCents > 0;
  Oscillator second(instrument.wave, hertz * std::pow(2.0f, instrument.detuneCents / 1200.0f), 0.37f);
  second.SetPulseWidth(instrument.pulseWidth);
  const bool filtered = instrument.cutoff > 0;
  Biquad filter(Biquad::Kind::LowPass, instrument.cutoff + instrument.envelopeCutoff, 0.9f);
  std::size_t i = 0;
  bus.Render(start, FramesOf(envelope.Length()), instrument.gain, instrument.pan, [&] {
    const float t = static_cast<float>(i++) / kRate;
    const float level = envelope.Value(t);
    float sample = main.Next();
    if (wide) sample = 0.6f * (sample + second.Next());
    if (filtered) {
      // Moving the cut-off every 32 samples is smooth enough and keeps filters cheap.
      if (instrument.envelopeCutoff > 0 && i % 32 == 0) filter.Set(instrument.cutoff + instrument.envelopeCutoff * level, 0.9f);
      sample = filter.Process(sample);
    }
    return sample * level;
  });
}

void Kick(MixBuffer& bus, std::int64_t start, float gain) {
  Oscillator body(Oscillator::Wave::Sine, 150.0f);
  const Envelope envelope = Envelope::Percussive(0.002f, 0.32f);
  std::size_t i = 0;
  bus.Render(start, FramesOf(envelope.Length()), gain, 0, [&] {
    const float t = static_cast<float>(i++) / kRate;
    body.SetFrequency(45.0f + 110.0f * std::exp(-t * 30.0f));
    return body.Next() * envelope.Value(t);
  });
}

void Snare(MixBuffer& bus, std::int64_t start, float gain, std::uint32_t seed) {
  Noise noise(seed);
  Biquad band(Biquad::Kind::BandPass, 3000.0f, 0.6f);
  Oscillator tone(Oscillator::Wave::Triangle, 190.0f);
  const Envelope rattle = Envelope::Percussive(0.001f, 0.2f);
  const Envelope body = Envelope::Percussive(0.001f, 0.08f);
  std::size_t i = 0;
  bus.Render(start, FramesOf(rattle.Length()), gain, 0.1f, [&] {
    const float t = static_cast<float>(i++) / kRate;
    return 1.6f * band.Process(noise.Next()) * rattle.Value(t) + 0.5f * tone.Next() * body.Value(t);
  });
}

void HiHat(MixBuffer& bus, std::int64_t start, float gain, float length, std::uint32_t seed) {
  Noise noise(seed);
  Biquad high(Biquad::Kind::HighPass, 7000.0f, 0.7f);
  const Envelope envelope = Envelope::Percussive(0.001f, length);
  std::size_t i = 0;
  bus.Render(start, FramesOf(envelope.Length()), gain, -0.3f, [&] {
    const float t = static_cast<float>(i++) / kRate;
    return high.Process(noise.Next()) * envelope.Value(t);
  });
}

void Tom(MixBuffer& bus, std::int64_t start, float gain, float hertz) {
  Oscillator body(Oscillator::Wave::Sine, hertz);
  const Envelope envelope = Envelope::Percussive(0.002f, 0.3f);
  std::size_t i = 0;
  bus.Render(start, FramesOf(envelope.Length()), gain, 0.25f, [&] {
    const float t = static_cast<float>(i++) / kRate;
    body.SetFrequency(hertz * (0.7f + 0.5f * std::exp(-t * 12.0f)));
    return body.Next() * envelope.Value(t);
  });
}

}  // namespace art::voices
