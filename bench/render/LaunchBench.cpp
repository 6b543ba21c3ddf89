// Launch to first frame and peak memory of the game program beside SDL's testsprite2 with
// 3,000 sprites, both on the dummy video driver with the software renderer, run in turn
// (A B A B ...) in the same benchmark so a drifting machine affects both alike. Launch is timed
// from fork to the first frame the driver saves; peak memory is the resident peak of six seconds
// of running. "first launch" starts with an empty data folder (nothing cached yet); the other
// cases keep theirs between runs, as a player's second launch does.
// Run: build/release/bin/bench_launch
// SWARMFIRE_GAME=PATH measures another build of the game in place of this one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/render/PeerProcess.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  std::string name;
  std::vector<std::string> argv;
  std::vector<double> figures;
};

std::string GameBinary() {
  const char* other = std::getenv("SWARMFIRE_GAME");
  return other && *other ? other : SWARMFIRE_GAME;
}

std::vector<std::string> Testsprite2() {
  const std::string dir = SWARMFIRE_TESTSPRITE_DIR;
  return {dir + "/testsprite2", "--renderer", "software", "3000", dir + "/icon.bmp"};
}

// A data folder that lives as long as the benchmark program; relative paths land in the run's
// own scratch folder instead, fresh each run.
class KeptFolder {
 public:
  KeptFolder() {
    std::string pattern = (fs::temp_directory_path() / "swarmfire-launch-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~KeptFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string Sub(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

std::vector<std::string> Game(const std::string& dataDir, const std::string& scene) {
  std::vector<std::string> argv{GameBinary(), "--data-dir", dataDir, "--seconds", "20", "--log-level", "warn"};
  if (!scene.empty()) argv.insert(argv.end(), {"--scene", scene});
  return argv;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void Report(benchmark::State& state, const char* title, const std::vector<Case>& cases, const char* unit) {
  const double peer = Median(cases[0].figures);
  std::printf("\n%-26s %10s %8s\n", title, unit, "/ peer");
  for (const Case& c : cases) {
    const double m = Median(c.figures);
    state.counters[c.name] = m;
    if (&c != &cases[0]) state.counters[c.name + "/peer"] = m / peer;
    std::printf("  %-24s %10.1f %8.2f\n", c.name.c_str(), m, m / peer);
  }
}

// Milliseconds from start to the first frame on screen.
void LaunchToFirstFrame(benchmark::State& state) {
  KeptFolder kept;
  std::vector<Case> cases{{"testsprite2_3000", Testsprite2(), {}},
                          {"game_startup", Game(kept.Sub("startup"), ""), {}},
                          {"game_gallery", Game(kept.Sub("gallery"), "Gallery"), {}},
                          {"game_game", Game(kept.Sub("game"), "Game"), {}},
                          {"game_game_first_launch", Game("data", "Game"), {}}};
  for (auto _ : state) {
    for (int round = -1; round < 9; ++round) {  // round -1 warms the caches and is not counted
      for (Case& c : cases) {
        auto run = bench::RunPeer(c.argv, 20.0, true);
        if (run.firstFrameSeconds < 0) {
          state.SkipWithError(("no frame from " + c.argv[0] + ": " + run.output.substr(0, 300)).c_str());
          return;
        }
        if (round >= 0) c.figures.push_back(run.firstFrameSeconds * 1000.0);
      }
    }
  }
  Report(state, "Launch to first frame", cases, "median ms");
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak resident megabytes over six seconds of running (sounds and music included).
void PeakMemory(benchmark::State& state) {
  KeptFolder kept;
  std::vector<Case> cases{{"testsprite2_3000", Testsprite2(), {}},
                          {"game_game", Game(kept.Sub("game"), "Game"), {}},
                          {"game_gallery", Game(kept.Sub("gallery"), "Gallery"), {}}};
  for (auto _ : state) {
    for (int round = -1; round < 2; ++round)  // round -1 fills the caches and is not counted
      for (Case& c : cases) {
        const double peak = bench::RunPeer(c.argv, 6.0, false).peakMegabytes;
        if (round >= 0) c.figures.push_back(peak);
      }
  }
  Report(state, "Peak resident memory", cases, "median MB");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
