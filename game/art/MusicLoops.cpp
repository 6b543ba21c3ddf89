/*
 * Turns short text patterns into music. One function per scene family fills a Song with tempo,
 * scale, chords, patterns and voices, and SongFor hands out these songs by family name. Render
 * then adds the layers to a mix buffer one after another: pad, bass, arpeggio, lead and drums.
 * Patterns hold scale degrees rather than pitches, so a bar's chord can shift them and they stay
 * in key. Times are counted in sixteenth steps and turned into frames only when a note is placed.
 */
#include "game/art/MusicLoops.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/art/Voices.h"

namespace art::music {
namespace {

using engine::MixBuffer;
using engine::Oscillator;
using Wave = engine::Oscillator::Wave;

// Four beats of four steps; StepSeconds and LoopSeconds assume the same four-beat bar.
constexpr int kStepsPerBar = 16;
// Semitones above the root for the seven degrees of a scale. Pitch relies on there being exactly
// seven.
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

// The trailing arguments go by position: pan, cut-off, envelope cut-off, detune. The pulse width
// keeps its default and has to be set afterwards where another is wanted.
Instrument Voice(Wave wave, float gain, float attack, float decay, float sustain, float release, float pan = 0,
                 float cutoff = 0, float envelopeCutoff = 0, float detune = 0) {
  Instrument i;
  i.wave = wave;
  i.gain = gain;
  i.attack = attack;
  i.decay = decay;
  i.sustain = sustain;
  i.release = release;
  i.pan = pan;
  i.cutoff = cutoff;
  i.envelopeCutoff = envelopeCutoff;
  i.detuneCents = detune;
  return i;
}

Song Menu() {
  Song s;
  s.bpm = 96;
  s.root = 57;  // A
  s.scale = kMinor;
  // One chord root per bar, as a scale degree. In the second bar the bass degree 0 becomes degree
  // 5, which is 57 − 12 + 8 = 53.
  s.chords = {0, 5, 2, 6};
  s.bass = "0-------4---0-2-";
  s.arp = "0.2.4.7.4.2.0.2.";
  // The lead is played once over the whole loop, so its string holds all the bars: four rows of 16
  // steps. The rows join into one string, so a '-' at the start of a row would hold the note
  // before it.
  s.lead =
      "................"
      "7---6-4-----2-4-"
      "................"
      "4---5-4-2---0---";
  s.kick = "x.......x.......";
  s.snare = "....o.......o...";
  s.hat = "..o...o...o...o.";
  s.bassVoice = Voice(Wave::Triangle, 0.45f, 0.01f, 0.3f, 0.7f, 0.2f);
  // With no sustain the note dies away during its decay, giving a pluck.
  s.arpVoice = Voice(Wave::Sine, 0.16f, 0.005f, 0.25f, 0.0f, 0.05f, 0.4f);
  s.leadVoice = Voice(Wave::Triangle, 0.22f, 0.03f, 0.3f, 0.6f, 0.3f, -0.2f);
  s.padVoice = Voice(Wave::Saw, 0.07f, 0.6f, 0.5f, 0.8f, 0.8f, 0, 900, 0, 9);
  return s;
}

Song Classic() {
  Song s;
  s.bpm = 128;
  s.root = 52;  // E
  s.scale = kMinor;
  s.chords = {0, 5, 3, 6};
  s.bass = "0.0.0.0.0.0.7.0.";
  s.arp = "0.4.7.4.0.4.7.4.";
  s.lead =
      "7-----6-7---9---"
      "b-----9-7---4---"
      "5-----4-5---7---"
      "6---4---2---4---";
  s.kick = "x...x...x...x...";
  s.snare = "....x.......x...";
  s.hat = "o.x.o.x.o.x.o.xo";
  // Render skips the pad layer, so no pad voice is set.
  s.pad = false;
  s.bassVoice = Voice(Wave::Square, 0.35f, 0.003f, 0.12f, 0.3f, 0.05f, 0, 400, 1800);
  s.arpVoice = Voice(Wave::Square, 0.1f, 0.003f, 0.08f, 0.0f, 0.03f, 0.45f, 3000);
  s.leadVoice = Voice(Wave::Saw, 0.16f, 0.01f, 0.2f, 0.7f, 0.12f, -0.25f, 2500, 0, 7);
  return s;
}

Song Extreme() {
  Song s;
  s.bpm = 150;
  s.root = 50;  // D
  s.scale = kPhrygian;
  // Degree 1 of this scale is one semitone above the root, so the second bar moves up by just
  // that.
  s.chords = {0, 1, 0, 5};
  s.bass = "0000700000007070";
  s.arp = "7.4.7.4.8.4.7.4.";
  s.lead =
      "7-------8---7---"
      "b---a---8---7---"
      "7-------8---a---"
      "b-c-b-a-8---7---";
  s.kick = "x..x..x.x..x..x.";
  s.snare = "....x.......x..x";
  s.hat = "xoxoxoxoxoxoxoxo";
  s.pad = false;
  s.bassVoice = Voice(Wave::Saw, 0.32f, 0.002f, 0.07f, 0.2f, 0.03f, 0, 300, 2500, 12);
  s.arpVoice = Voice(Wave::Square, 0.08f, 0.002f, 0.06f, 0.0f, 0.02f, 0.5f, 4000);
  s.leadVoice = Voice(Wave::Saw, 0.15f, 0.005f, 0.2f, 0.8f, 0.1f, -0.3f, 3500, 0, 10);
  return s;
}

Song Boss() {
  Song s;
  s.bpm = 140;
  s.root = 48;  // C
  s.scale = kHarmonicMinor;
  // The last bar's pad chord takes degrees 4, 6 and 8, or 55, 59 and 62 here: the scale's raised
  // seventh makes it a major chord that pulls back to the start.
  s.chords = {0, 0, 5, 4};
  s.bass = "0--.0--.0-.0--..";
  // An empty pattern yields no notes, so this song needs no arpeggio voice.
  s.arp = "";
  s.lead =
      "7-6-7-4-------.."
      "7-6-7-8-------.."
      "a-9-8-7-5-----.."
      "6-5-4-6-7-------";
  s.kick = "x.....x.x.....x.";
  s.snare = "....x.......x...";
  s.hat = "o.o.o.o.o.o.o.o.";
  s.tom = "............x.x.";
  s.bassVoice = Voice(Wave::Saw, 0.34f, 0.005f, 0.2f, 0.5f, 0.08f, 0, 250, 900, 8);
  s.leadVoice = Voice(Wave::Square, 0.13f, 0.01f, 0.2f, 0.7f, 0.1f, 0.2f, 2200);
  s.padVoice = Voice(Wave::Saw, 0.06f, 0.4f, 0.5f, 0.8f, 0.6f, 0, 700, 0, 14);
  return s;
}

Song Horde() {
  Song s;
  s.bpm = 120;
  s.root = 55;  // G
  s.scale = kMinor;
  s.chords = {0, 3, 5, 4};
  s.bass = "0...4...0...4.4.";
  s.arp = "0.2.4.2.0.2.4.2.";
  s.lead =
      "0---2---4-----4-"
      "3---2---0-------"
      "5---4---2-----4-"
      "6-------4---2---";
  s.kick = "x.......x.......";
  s.snare = "..x...x...x.xxx.";
  s.hat = "x...x...x...x...";
  s.bassVoice = Voice(Wave::Square, 0.32f, 0.004f, 0.15f, 0.5f, 0.06f, 0, 500, 800);
  s.arpVoice = Voice(Wave::Triangle, 0.14f, 0.003f, 0.1f, 0.2f, 0.04f, -0.4f);
  s.leadVoice = Voice(Wave::Saw, 0.14f, 0.02f, 0.3f, 0.7f, 0.15f, 0.25f, 1800, 0, 6);
  s.padVoice = Voice(Wave::Saw, 0.05f, 0.5f, 0.5f, 0.8f, 0.6f, 0, 800, 0, 10);
  return s;
}

Song Online() {
  Song s;
  s.bpm = 124;
  s.root = 53;  // F
  s.scale = kMajor;
  // These degrees give F, C, D minor and B flat.
  s.chords = {0, 4, 5, 3};
  s.bass = "0..0..0.0..0..7.";
  s.arp = "0.2.4.7.9.7.4.2.";
  s.lead =
      "4---5---7-------"
      "6---4---2-------"
      "2---4---5---7---"
      "6-----5-4-------";
  s.kick = "x...x...x...x...";
  s.snare = "....x.......x...";
  s.hat = "..x...x...x...x.";
  s.bassVoice = Voice(Wave::Saw, 0.3f, 0.004f, 0.12f, 0.4f, 0.06f, 0, 350, 1500);
  s.arpVoice = Voice(Wave::Saw, 0.09f, 0.003f, 0.12f, 0.0f, 0.04f, 0.45f, 2500, 2000);
  s.leadVoice = Voice(Wave::Square, 0.12f, 0.01f, 0.2f, 0.6f, 0.1f, -0.3f, 3000);
  s.padVoice = Voice(Wave::Saw, 0.05f, 0.4f, 0.4f, 0.8f, 0.5f, 0, 1200, 0, 8);
  return s;
}

Song MiniGame() {
  Song s;
  s.bpm = 160;
  s.root = 60;  // C
  s.scale = kMajor;
  s.chords = {0, 3, 4, 0};
  s.bass = "0.4.0.4.0.4.0.4.";
  s.arp = "";
  s.lead =
      "4.4.5.7.7.5.4.2."
      "0.0.2.4.4-2-2---"
      "4.4.5.7.7.5.4.2."
      "0.0.2.4.2-0-0---";
  s.kick = "x...x...x...x...";
  s.snare = "";
  s.hat = "..x...x...x...x.";
  s.pad = false;
  s.bassVoice = Voice(Wave::Triangle, 0.42f, 0.003f, 0.1f, 0.5f, 0.04f);
  s.leadVoice = Voice(Wave::Square, 0.14f, 0.003f, 0.08f, 0.6f, 0.04f, 0.15f);
  // A quarter-width pulse sounds thinner than the even square wave.
  s.leadVoice.pulseWidth = 0.25f;
  return s;
}

struct PatternNote {
  int step;
  int length;
  int degree;
};

// Letters carry on where the digits stop, 'a' being 10 and 'e' 14, two octaves above the root.
// Other characters give −1.
int DegreeOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'e') return 10 + (c - 'a');
  return -1;
}

std::vector<PatternNote> Parse(const std::string& pattern) {
  std::vector<PatternNote> notes;
  for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
    const char c = pattern[static_cast<std::size_t>(i)];
    // A '-' lengthens a note only when it directly follows it; after a rest it is ignored. "0--.0"
    // gives a note of 3 steps at step 0 and one of 1 step at step 4.
    if (c == '-' && !notes.empty() && notes.back().step + notes.back().length == i) {
      ++notes.back().length;
    } else if (const int degree = DegreeOf(c); degree >= 0) {
      notes.push_back({i, 1, degree});
    }
  }
  return notes;
}

// Degrees past 6 run into the next octave. Degree 11 in the classic song at octave 1 is 52 + 12 ×
// 2 + 7 = 83. The degree must not be negative, since it indexes the scale.
float Pitch(const Song& song, int degree, int octave) {
  const int octaves = degree / 7;
  return static_cast<float>(song.root + 12 * (octave + octaves) + song.scale[static_cast<std::size_t>(degree % 7)]);
}

float StepSeconds(const Song& song) { return 60.0f / song.bpm / 4.0f; }

// Each position is rounded from the start of the loop, so rounding errors do not add up from step
// to step.
std::int64_t FrameOf(const Song& song, int step) {
  return std::llround(static_cast<double>(step) * StepSeconds(song) * engine::PcmClip::kSampleRate);
}

// With perBar the pattern repeats in every bar, shifted by that bar's chord; it should be one bar
// long, as further notes would overlap the next pass. Without it the pattern plays once,
// unshifted.
void Melodic(const Song& song, MixBuffer& bus, const std::string& pattern, const Instrument& voice, int octave,
             bool perBar) {
  const std::vector<PatternNote> notes = Parse(pattern);
  const int passes = perBar ? song.bars : 1;
  for (int bar = 0; bar < passes; ++bar) {
    const int chord = perBar ? song.chords[static_cast<std::size_t>(bar) % song.chords.size()] : 0;
    for (const PatternNote& n : notes) {
      const int step = bar * kStepsPerBar + n.step;
      // Holding a note for 90% of its steps leaves a small break, so that repeated notes are heard
      // apart.
      voices::Note(bus, voice, FrameOf(song, step), static_cast<float>(n.length) * StepSeconds(song) * 0.9f,
                   Pitch(song, n.degree + chord, octave));
    }
  }
}

void Pad(const Song& song, MixBuffer& bus) {
  for (int bar = 0; bar < song.bars; ++bar) {
    const int chord = song.chords[static_cast<std::size_t>(bar) % song.chords.size()];
    // Every other scale degree makes a three-note chord; whether it is major or minor follows from
    // the scale.
    const float triad[] = {Pitch(song, chord, 0), Pitch(song, chord + 2, 0), Pitch(song, chord + 4, 0)};
    voices::Chord(bus, song.padVoice, FrameOf(song, bar * kStepsPerBar), kStepsPerBar * StepSeconds(song) * 0.85f,
                  triad);
  }
}

// Calls hit(frame, gain, seed) for every hit of a one-bar drum pattern, in every bar.
template <typename Hit>
void Drums(const Song& song, const std::string& pattern, Hit hit) {
  // Needed before the modulo below, which would otherwise divide by zero.
  if (pattern.empty()) return;
  for (int bar = 0; bar < song.bars; ++bar) {
    for (int i = 0; i < kStepsPerBar; ++i) {
      // A shorter pattern repeats within the bar; anything past 16 steps is ignored.
      const char c = pattern[static_cast<std::size_t>(i) % pattern.size()];
      if (c != 'x' && c != 'o') continue;
      const int step = bar * kStepsPerBar + i;
      // The seed follows the step in the whole loop, so it differs for every hit of a pattern.
      hit(FrameOf(song, step), c == 'x' ? 1.0f : 0.5f, static_cast<std::uint32_t>(step + 1));
    }
  }
}

}  // namespace

// The songs are built on the first call and live until the program ends, so the reference stays
// valid. An unknown family throws.
const Song& SongFor(std::string_view family) {
  static const Song menu = Menu(), classic = Classic(), extreme = Extreme(), boss = Boss(), horde = Horde(),
                    online = Online(), minigame = MiniGame();
  if (family == "menu") return menu;
  if (family == "classic") return classic;
  if (family == "extreme") return extreme;
  if (family == "boss") return boss;
  if (family == "horde") return horde;
  if (family == "online") return online;
  if (family == "minigame") return minigame;
  throw std::invalid_argument("no music for scene family " + std::string(family));
}

// Equals bars × 16 steps: four bars at 150 bpm last 6.4 seconds.
float LoopSeconds(const Song& song) { return static_cast<float>(song.bars) * 4.0f * 60.0f / song.bpm; }

void Render(const Song& song, MixBuffer& bus) {
  if (song.pad) Pad(song, bus);
  Melodic(song, bus, song.bass, song.bassVoice, -1, true);
  Melodic(song, bus, song.arp, song.arpVoice, 1, true);
  Melodic(song, bus, song.lead, song.leadVoice, 1, false);
  Drums(song, song.kick, [&](std::int64_t at, float gain, std::uint32_t) { voices::Kick(bus, at, 0.8f * gain); });
  Drums(song, song.snare,
        [&](std::int64_t at, float gain, std::uint32_t seed) { voices::Snare(bus, at, 0.35f * gain, seed); });
  Drums(song, song.hat, [&](std::int64_t at, float gain, std::uint32_t seed) {
    // The gain tells the two hits apart: 'x' (1.0) rings for 0.09, 'o' (0.5) for 0.04. The offset
    // keeps the seed different from that of a snare on the same step.
    voices::HiHat(bus, at, 0.18f * gain, gain > 0.75f ? 0.09f : 0.04f, seed + 1000);
  });
  Drums(song, song.tom, [&](std::int64_t at, float gain, std::uint32_t) { voices::Tom(bus, at, 0.5f * gain, 110.0f); });
}

}  // namespace art::music
