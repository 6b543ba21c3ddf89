#pragma once

#include <filesystem>
#include <string>

namespace engine::test {

struct GameRun {
  int exitCode = -1;   // 128 + the signal when the program was killed by one
  std::string output;  // stdout and stderr together
};

// Runs the game program headless, always with --seconds and --data-dir, so that no child run
// outlives its test or touches the real per-user folder. `args` are shell words (see Quoted);
// the program starts in `workDir` when one is given.
GameRun RunGame(const std::string& program, const std::filesystem::path& dataDir, double seconds,
                const std::string& args, const std::filesystem::path& workDir = {});

// The same with a window (on whatever SDL_VIDEODRIVER says, SDL's dummy driver in CTest) and
// real time, for what only windowed runs do.
GameRun RunWindowedGame(const std::string& program, const std::filesystem::path& dataDir, double seconds,
                        const std::string& args);

// `text` as one shell word, whatever bytes it holds.
std::string Quoted(const std::string& text);

}  // namespace engine::test
