#pragma once
// --record: writes the session's input as a --script, frame by frame as it reached the game
// (keys held and pressed, the pad's stick, pointer events, typed text, window focus), ending
// with a quit on the frame the session ended. The header comment gives the command line that
// replays it: the seed, the options that shape the run and the saved data it started from.
#include <array>
#include <fstream>
#include <string>

#include "app/swarmfire/Options.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace swarmfire {

class Recorder {
 public:
  /// Opens `options.record`; `seed` is the one the run uses. Check ok() before relying on it.
  Recorder(const Options& options, uint32_t seed);
  bool ok() const { return static_cast<bool>(out_); }
  /// Notes the input of the frame about to run, which starts at unscaled time `now`.
  void Capture(double now);
  /// Ends the script with a quit at `now` (once).
  void Finish(double now);

 private:
  void Line(double now, const std::string& action);

  std::ofstream out_;
  std::array<bool, static_cast<size_t>(engine::Key::Count)> held_{};
  engine::Vec2 pad_, mouse_;
  bool focused_ = true;
  bool finished_ = false;
};

/// The replay command line's options for `options` run with `seed` and the saved data now open.
std::string ReplayArguments(const Options& options, uint32_t seed);

}  // namespace swarmfire
