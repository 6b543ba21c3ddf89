// Simulated classic play with the autopilot, headless: the game's frame, its Box2D step beside a
// bare Box2D copy of the same bodies stepped in the same run, and how long the autopilot lasts.
// Run: build/release/bin/bench_game --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/swarmfire/Runner.h"
#include "bench/game/BareBox2DCopy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SavedData.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/scenes/Scenes.h"
#include "game/shared/Chaves.h"

namespace {

using swarmfire::Runner;

std::unique_ptr<Runner> StartRun(uint32_t seed, bool bot = true) {
  engine::SavedData::OpenInMemory();
  swarmfire::Chaves::tutorial.Gravar(1);
  swarmfire::RegisterScenes();
  swarmfire::Options options;
  options.headless = true;
  options.scene = "Game";
  options.bot = bot;
  options.seed = seed;
  return std::make_unique<Runner>(options, std::vector<swarmfire::ScriptStep>{});
}

// Touches are ignored while the fire boost runs, so the run goes on for the whole measurement.
void KeepShipAlive() { swarmfire::PlayerControl::peganoFogo = true; }

using Clock = std::chrono::steady_clock;

// Fills the arena to `live` viruses (the cap raised for the benchmark only) and runs a frame per
// iteration. Our own work is the frame less Box2D's step. Each step the game takes, the bare copy
// of the same bodies takes one too, right after it; the copy is taken again every half second
// of steps (its first step, which makes every contact anew, is not counted) and follows the
// velocities the game gives its bodies, so it stays the game's scene.
// With the autopilot off (second argument 0) the ship holds still and keeps firing, so the figure
// is the game's and the engine's work alone; with it on, its planning is counted too.
void BM_ClassicFrame(benchmark::State& state) {
  int live = static_cast<int>(state.range(0));
  const bool bot = state.range(1) != 0;
  auto run = StartRun(11, bot);
  auto* spawner = engine::FindObjectOfType<swarmfire::SpawnerInimigos>();
  spawner->QtdMaxInimigos = live;
  // About one release delay between clusters, so the count passes the cap by one cluster at most.
  spawner->auxTimer = spawner->TempoSpawn = 0.35f;
  while (swarmfire::SpawnerInimigos::qtdInimigos < live) {
    KeepShipAlive();
    run->Frame();
  }
  auto& physics = run->world().System<engine::PhysicsWorld>();
  bench::BareBox2DCopy bare;
  constexpr int kStepsPerCopy = 25;
  double frameUs = 0, box2dUs = 0, bareUs = 0;
  int steps = 0, bareSteps = 0;
  for (auto _ : state) {
    KeepShipAlive();
    if (!bot) swarmfire::PlayerControl::atirando = true;
    double fixedBefore = run->world().clock().fixedTime;
    auto start = Clock::now();
    run->Frame();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    frameUs += us;
    state.SetIterationTime(us * 1e-6);
    if (run->world().clock().fixedTime > fixedBefore) {
      box2dUs += physics.lastBox2DStepMs() * 1000.0;
      if (steps++ % kStepsPerCopy == 0) {
        bare.CopyFrom(physics.simulation());
        bare.Step();
      }
      bare.FollowVelocities(physics.simulation());
      bareUs += bare.Step();
      ++bareSteps;
    }
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["live"] = swarmfire::SpawnerInimigos::qtdInimigos;
  state.counters["bodies"] = bare.bodyCount();
  state.counters["own_us_per_frame"] = (frameUs - box2dUs) / frames;
  state.counters["box2d_us_per_step"] = steps ? box2dUs / steps : 0;
  state.counters["bare_box2d_us_per_step"] = bareSteps ? bareUs / bareSteps : 0;
  state.counters["box2d_vs_bare"] = steps && bareUs > 0 ? (box2dUs / steps) / (bareUs / bareSteps) : 0;
}
BENCHMARK(BM_ClassicFrame)
    ->ArgNames({"live", "autopilot"})
    ->Args({150, 0})
    ->Args({1000, 0})
    ->Args({150, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(2);

// How long the autopilot lasts with no upgrades, over ten seeds, capped at ten minutes.
void BM_AutopilotSurvival(benchmark::State& state) {
  constexpr double kCapSeconds = 600;
  std::vector<double> lasted;
  for (auto _ : state) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      auto run = StartRun(seed);
      do run->Frame();  // the run flag is reset once the scene starts
      while (!swarmfire::VelocidadeInimigos::GameOver && run->world().clock().unscaledTime < kCapSeconds);
      lasted.push_back(run->world().clock().unscaledTime);
    }
  }
  std::sort(lasted.begin(), lasted.end());
  state.counters["median_s"] = (lasted[lasted.size() / 2 - 1] + lasted[lasted.size() / 2]) / 2;
  state.counters["min_s"] = lasted.front();
  state.counters["max_s"] = lasted.back();
  state.counters["goal_median_s"] = 180;
}
BENCHMARK(BM_AutopilotSurvival)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten minutes of play, frames as fast as they come; reports the simulated seconds per wall second.
void BM_TenMinutesOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    auto run = StartRun(5);
    auto start = std::chrono::steady_clock::now();
    while (run->world().clock().unscaledTime < 600) {
      KeepShipAlive();
      run->Frame();
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["wall_s"] = wall;
    state.counters["frames_per_wall_s"] = static_cast<double>(run->world().clock().frameCount) / wall;
  }
}
BENCHMARK(BM_TenMinutesOfPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
