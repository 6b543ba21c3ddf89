#pragma once
// Runs another program for the benchmarks: SDL's testsprite2 or the game itself.
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  std::string output;        // stdout and stderr together
  double firstFrameSeconds;  // from start to its first presented frame; < 0 if none was seen
  double peakMegabytes;      // peak resident memory
};

/// Runs `argv` (absolute program path first) in a scratch directory on SDL's dummy video driver
/// with the software renderer and interrupts it (SIGINT) after `seconds` of wall time. With
/// `timeFirstFrame` the driver saves presented frames and the run stops at the first one.
ProcessRun RunPeer(const std::vector<std::string>& argv, double seconds, bool timeFirstFrame);

}  // namespace bench
