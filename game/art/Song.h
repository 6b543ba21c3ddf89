#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/art/Instrument.h"

namespace art {

// A short loop written as step patterns, 16 steps to a bar.
// Melodic patterns hold one character per step: a scale degree '0'–'9', 'a'–'e' (10–14),
// '-' to hold the previous note, '.' for a rest. Degrees past 6 climb into the next octave.
// Bass and arpeggio patterns are one bar long, repeat every bar and are read relative to
// that bar's chord root; the lead covers the whole loop. Drum patterns are one bar of
// 'x' (hit), 'o' (soft hit) and '.'.
struct Song {
  float bpm = 120;
  int bars = 4;
  int root = 57;  // MIDI note of scale degree 0
  std::array<int, 7> scale{0, 2, 3, 5, 7, 8, 10};
  std::vector<int> chords;  // one root degree per bar
  std::string bass;
  std::string arp;
  std::string lead;
  std::string kick;
  std::string snare;
  std::string hat;
  std::string tom;
  bool pad = true;
  Instrument bassVoice;
  Instrument arpVoice;
  Instrument leadVoice;
  Instrument padVoice;
};

}  // namespace art
