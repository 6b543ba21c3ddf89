// Launch to first frame and peak memory: the Gallery (started the way the game starts) beside
// testsprite2 with 3,000 sprites, both on the dummy driver, timed from fork to the first frame
// the driver saves; peak memory is read after six seconds of running. SWARMFIRE_LAUNCH_COMMAND (a program path and arguments, space separated)
// adds a case for another program, such as "build/release/bin/swarmfire --scene Gallery".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/render/PeerProcess.h"

namespace {

void Launch(benchmark::State& state, std::vector<std::string> argv) {
  double peak = 0;
  for (auto _ : state) {
    auto run = bench::RunPeer(argv, 20.0, true);
    if (run.firstFrameSeconds < 0) {
      state.SkipWithError(("no frame from " + argv[0] + ": " + run.output.substr(0, 300)).c_str());
      return;
    }
    state.SetIterationTime(run.firstFrameSeconds);
    peak = run.peakMegabytes;
  }
  state.counters["peak_MB"] = peak;
}

// Peak resident memory over six seconds of running (the Gallery's sounds and music included).
void PeakMemory(benchmark::State& state, std::vector<std::string> argv) {
  double peak = 0;
  for (auto _ : state) {
    auto run = bench::RunPeer(argv, 6.0, false);
    state.SetIterationTime(6.0);
    peak = run.peakMegabytes;
  }
  state.counters["peak_MB"] = peak;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void Register(const char* name, const std::vector<std::string>& argv) {
  benchmark::RegisterBenchmark(name, Launch, argv)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", Min);
  benchmark::RegisterBenchmark((std::string("PeakMemory6s/") + (name + std::string(name).find('/') + 1)).c_str(),
                               PeakMemory, argv)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  const std::string dir = SWARMFIRE_TESTSPRITE_DIR;
  Register("LaunchToFirstFrame/testsprite2_3000", {dir + "/testsprite2", "--renderer", "software", "3000", dir + "/icon.bmp"});
  Register("LaunchToFirstFrame/gallery", {SWARMFIRE_GALLERY_PROBE});
  if (const char* command = std::getenv("SWARMFIRE_LAUNCH_COMMAND")) {
    std::istringstream words(command);
    std::vector<std::string> argv;
    for (std::string w; words >> w;) argv.push_back(w);
    if (!argv.empty()) Register("LaunchToFirstFrame/command", argv);
  }
  return true;
}();

}  // namespace
