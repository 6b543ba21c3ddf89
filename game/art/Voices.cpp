/*
 * Synthesises notes, chords and drum hits straight into a mix bus. Note and Chord build their
 * oscillators and pass them to Voice as a callable, which adds the instrument's envelope and
 * optional low-pass; each drum pairs its own fixed envelope with sine, triangle or noise sources.
 * Render takes one sample per call of a lambda, so oscillators, filters and envelope tracks must
 * each advance exactly once per call. That state lives on the stack and is captured by reference,
 * so it serves one hit only.
 */
#include "game/art/Voices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/EnvelopeTrack.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"

namespace art::voices {
namespace {

using engine::Biquad;
using engine::Envelope;
using engine::EnvelopeTrack;
using engine::MixBuffer;
using engine::Noise;
using engine::Oscillator;
using engine::PcmClip;

constexpr float kRate = static_cast<float>(PcmClip::kSampleRate);

// Rounds up, so a fractional last frame still gets rendered: 100.2 frames become 101.
std::size_t FramesOf(float seconds) { return static_cast<std::size_t>(std::ceil(seconds * kRate)); }

}  // namespace

// Equal temperament around A4: note 69 gives 440 Hz, and 12 notes more double it, so 81 gives 880
// Hz. Fractions of a note work too.
float MidiToHertz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

namespace {

// Shapes the raw samples of `source` with the instrument's envelope and filter into the bus.
template <typename Source>
void Voice(MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate, Source&& source) {
  const Envelope envelope(instrument.attack, instrument.decay, instrument.sustain, gate, instrument.release);
  const bool filtered = instrument.cutoff > 0;
  // Starts with the envelope's full cut-off offset added. With a cutoff of 800 and an
  // envelopeCutoff of 1200 it opens at 2000 Hz, and a later update at level 0.5 moves it to 1400
  // Hz. A cutoff of 0 or less bypasses the filter.
  Biquad filter(Biquad::Kind::LowPass, instrument.cutoff + instrument.envelopeCutoff, 0.9f);
  EnvelopeTrack track(envelope);
  std::size_t i = 0;
  bus.Render(start, FramesOf(envelope.Length()), instrument.gain, instrument.pan, [&] {
    ++i;
    const float level = track.Next();
    float sample = source();
    if (filtered) {
      // Moving the cut-off every 32 samples is smooth enough and keeps filters cheap.
      if (instrument.envelopeCutoff > 0 && i % 32 == 0)
        filter.Set(instrument.cutoff + instrument.envelopeCutoff * level, 0.9f);
      sample = filter.Process(sample);
    }
    // The envelope comes after the filter, so the level also fades whatever the filter still rings
    // with.
    return sample * level;
  });
}

// 1200 cents make an octave: 1200 gives a ratio of 2, 0 gives exactly 1.
float DetuneRatio(const Instrument& instrument) { return std::pow(2.0f, instrument.detuneCents / 1200.0f); }

}  // namespace

void Note(MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate, float midiNote) {
  const float hertz = MidiToHertz(midiNote);
  Oscillator main(instrument.wave, hertz);
  main.SetPulseWidth(instrument.pulseWidth);
  // The detuned twin starts at another phase so the pair does not begin in unison.
  Oscillator twin(instrument.wave, hertz * DetuneRatio(instrument), 0.37f);
  twin.SetPulseWidth(instrument.pulseWidth);
  if (instrument.detuneCents > 0) {
    // Weighting by 0.6 keeps two full-scale oscillators to a peak of 1.2 instead of 2 when they
    // line up.
    Voice(bus, instrument, start, gate, [&] { return 0.6f * (main.Next() + twin.Next()); });
  } else {
    Voice(bus, instrument, start, gate, [&] { return main.Next(); });
  }
}

void Chord(MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate,
           std::span<const float> midiNotes) {
  const bool wide = instrument.detuneCents > 0;
  std::vector<Oscillator> oscillators;
  // Notes past kMaxChordNotes are dropped silently. A detuned chord holds two oscillators per
  // note, so at most eight.
  for (float note : midiNotes.first(std::min(midiNotes.size(), kMaxChordNotes))) {
    oscillators.emplace_back(instrument.wave, MidiToHertz(note));
    if (wide) oscillators.emplace_back(instrument.wave, MidiToHertz(note) * DetuneRatio(instrument), 0.37f);
  }
  for (Oscillator& o : oscillators) o.SetPulseWidth(instrument.pulseWidth);
  const float mix = wide ? 0.6f : 1.0f;
  Voice(bus, instrument, start, gate, [&] {
    float sample = 0;
    for (Oscillator& o : oscillators) sample += o.Next();
    // The sum is not divided by the number of notes, so fuller chords come out louder; the
    // instrument's gain has to allow for it.
    return sample * mix;
  });
}

void Kick(MixBuffer& bus, std::int64_t start, float gain) {
  Oscillator body(Oscillator::Wave::Sine, 150.0f);
  const Envelope envelope = Envelope::Percussive(0.002f, 0.32f);
  // The pitch drop exp(−30 t), stepped by one constant factor per sample.
  const float drop = std::exp(-30.0f / kRate);
  float bend = 1.0f;
  EnvelopeTrack track(envelope);
  bus.Render(start, FramesOf(envelope.Length()), gain, 0, [&] {
    // Falls from 155 Hz towards 45 Hz: after 0.1 s bend is about 0.05, giving roughly 50 Hz. This
    // runs before the first sample, so the 150 Hz given above is never heard.
    body.SetFrequency(45.0f + 110.0f * bend);
    bend *= drop;
    return body.Next() * track.Next();
  });
}

void Snare(MixBuffer& bus, std::int64_t start, float gain, std::uint32_t seed) {
  Noise noise(seed);
  Biquad band(Biquad::Kind::BandPass, 3000.0f, 0.6f);
  Oscillator tone(Oscillator::Wave::Triangle, 190.0f);
  const Envelope rattle = Envelope::Percussive(0.001f, 0.2f);
  const Envelope body = Envelope::Percussive(0.001f, 0.08f);
  EnvelopeTrack rattleTrack(rattle);
  EnvelopeTrack bodyTrack(body);
  // Lasts as long as the noise rattle, the longer of the two envelopes; the short triangle body
  // only colours the attack.
  bus.Render(start, FramesOf(rattle.Length()), gain, 0.1f, [&] {
    return 1.6f * band.Process(noise.Next()) * rattleTrack.Next() + 0.5f * tone.Next() * bodyTrack.Next();
  });
}

void HiHat(MixBuffer& bus, std::int64_t start, float gain, float length, std::uint32_t seed) {
  Noise noise(seed);
  Biquad high(Biquad::Kind::HighPass, 7000.0f, 0.7f);
  const Envelope envelope = Envelope::Percussive(0.001f, length);
  EnvelopeTrack track(envelope);
  bus.Render(start, FramesOf(envelope.Length()), gain, -0.3f,
             [&] { return high.Process(noise.Next()) * track.Next(); });
}

void Tom(MixBuffer& bus, std::int64_t start, float gain, float hertz) {
  Oscillator body(Oscillator::Wave::Sine, hertz);
  const Envelope envelope = Envelope::Percussive(0.002f, 0.3f);
  const float drop = std::exp(-12.0f / kRate);
  float bend = 1.0f;
  EnvelopeTrack track(envelope);
  bus.Render(start, FramesOf(envelope.Length()), gain, 0.25f, [&] {
    // Glides from 1.2 times hertz towards 0.7 times it: a 100 Hz tom starts at 120 Hz and sinks
    // towards 70 Hz.
    body.SetFrequency(hertz * (0.7f + 0.5f * bend));
    bend *= drop;
    return body.Next() * track.Next();
  });
}

}  // namespace art::voices
