#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/MixBuffer.h"
#include "game/art/Instrument.h"

// Notes and drum hits rendered into a bus; times are in frames of the bus.
namespace art::voices {

float MidiToHertz(float note);
// A note of `instrument` held for `gate` seconds, then released.
void Note(engine::MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate, float midiNote);
// Up to kMaxChordNotes notes sounding together through one envelope and filter: cheaper
// than separate notes, which matters for held pads.
inline constexpr std::size_t kMaxChordNotes = 4;
void Chord(engine::MixBuffer& bus, const Instrument& instrument, std::int64_t start, float gate,
           std::span<const float> midiNotes);
void Kick(engine::MixBuffer& bus, std::int64_t start, float gain);
void Snare(engine::MixBuffer& bus, std::int64_t start, float gain, std::uint32_t seed);
void HiHat(engine::MixBuffer& bus, std::int64_t start, float gain, float length, std::uint32_t seed);
void Tom(engine::MixBuffer& bus, std::int64_t start, float gain, float hertz);

}  // namespace art::voices
