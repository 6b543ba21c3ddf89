// Simulated classic play with the autopilot, headless: the game's frame, its Box2D step beside a
// bare Box2D copy of the same bodies stepped in the same run, and how long the autopilot lasts.
// Run: build/release/bin/bench_game --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/swarmfire/Runner.h"
#include "bench/game/BareBox2DCopy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SavedData.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/modes/VirusBoss.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/PowerUpTemplates.h"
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
// iteration. Our own work is the frame less Box2D's step. The bare copy of the same bodies takes
// every step the game takes, in turns of half a second of steps: the copy is taken as a turn
// begins, the game plays the turn noting the velocities its bodies are stepped with (just
// before Box2D's step; the noting is left out of the frame's time), and then the copy replays
// those steps with them (its first step, which makes every contact anew, is not counted). So
// the copy stays the game's scene, and neither world's steps run between the other's, which
// would leave each to start from caches full of the other.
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
  bare.CopyFrom(physics.simulation());
  double notingUs = 0;
  physics.SetBeforeStep([&](const b2World& world) {
    auto start = Clock::now();
    bare.TakeVelocities(world);
    notingUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  });
  constexpr int kStepsPerCopy = 25;
  double frameUs = 0, box2dUs = 0, bareUs = 0;
  int steps = 0, bareSteps = 0;
  for (auto _ : state) {
    KeepShipAlive();
    if (!bot) swarmfire::PlayerControl::atirando = true;
    double fixedBefore = run->world().clock().fixedTime;
    notingUs = 0;
    auto start = Clock::now();
    run->Frame();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() - notingUs;
    frameUs += us;
    state.SetIterationTime(us * 1e-6);
    if (run->world().clock().fixedTime > fixedBefore) {
      box2dUs += physics.lastBox2DStepMs() * 1000.0;
      ++steps;
    }
    if (bare.takenSteps() == kStepsPerCopy) {
      bare.Step();
      for (int step = 0; step < kStepsPerCopy; ++step) {
        bare.ApplyVelocities(step);
        bareUs += bare.Step();
      }
      bareSteps += kStepsPerCopy;
      bare.ClearVelocities();
      bare.CopyFrom(physics.simulation());
    }
  }
  physics.SetBeforeStep(nullptr);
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

// A lightning bomb going off among 150 live viruses: the frame of the strike (every virus in
// reach dies in its one physics step) beside the bare Box2D step of that same frame. Each
// iteration refills the arena with the timer paused.
void BM_LightningStrikeFrame(benchmark::State& state) {
  constexpr int kLive = 150;
  engine::SavedData::OpenInMemory();
  swarmfire::Chaves::tutorial.Gravar(1);
  swarmfire::RegisterScenes();
  swarmfire::Options options;
  options.headless = true;
  options.scene = "Game";
  options.seed = 13;
  double frameMs = 0, box2dMs = 0;
  int killed = 0, inReach = 0;
  const engine::Prefab& strike = swarmfire::PowerUpTemplates::Get().lightningStrike;
  for (auto _ : state) {
    state.PauseTiming();
    Runner run(options, {});
    auto* spawner = engine::FindObjectOfType<swarmfire::SpawnerInimigos>();
    spawner->QtdMaxInimigos = kLive;
    spawner->auxTimer = spawner->TempoSpawn = 0.35f;
    while (swarmfire::SpawnerInimigos::qtdInimigos < kLive) {
      swarmfire::PlayerControl::peganoFogo = true;  // untouchable while the arena fills
      run.Frame();
    }
    // Run up to the frame whose physics step comes next.
    auto& clock = run.world().clock();
    while (clock.accumulator + Runner::kFixedFrame + 1e-6 < clock.fixedDeltaTime) run.Frame();
    const engine::Vec3 at = engine::FindObjectOfType<swarmfire::PlayerControl>()->transform().position();
    int before = 0;
    for (engine::GameObject* v : engine::FindGameObjectsWithTag("Inimigo"))
      before += (v->transform().position().xy() - at.xy()).Length() < 7.5f + 0.36f;  // reach plus a virus's radius
    const int alive = static_cast<int>(engine::FindGameObjectsWithTag("Inimigo").size());
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    engine::Instantiate(strike, at, 0);
    run.Frame();
    frameMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    box2dMs += run.world().System<engine::PhysicsWorld>().lastBox2DStepMs();
    killed += alive - static_cast<int>(engine::FindGameObjectsWithTag("Inimigo").size());
    inReach += before;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = frameMs * 1000 / n;
  state.counters["box2d_step_us"] = box2dMs * 1000 / n;
  state.counters["frame_per_box2d_step"] = box2dMs > 0 ? frameMs / box2dMs : 0;
  state.counters["killed"] = killed / n;
  state.counters["in_reach"] = inReach / n;
}
BENCHMARK(BM_LightningStrikeFrame)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The boss duel at its busiest: the spiral's protectors on top of the aimed ones and the ship's
// bullets. Each iteration is one frame, from 2.5 s into the spiral (about 50 protectors in the
// air) to its end (about 100); beside it the bare Box2D step of those same bodies, which the
// engine times inside the frame.
void BM_BossSpiralFrame(benchmark::State& state) {
  engine::SavedData::OpenInMemory();
  swarmfire::RegisterScenes();
  swarmfire::Options options;
  options.headless = true;
  options.scene = "GameBoss";
  options.seed = 17;
  Runner run(options, {});
  auto boss = [] { return engine::FindObjectOfType<swarmfire::VirusBoss>(); };
  auto* ship = engine::FindObjectOfType<swarmfire::PlayerControl>();
  // The ship keeps firing at the boss (the autopilot's own searches would be timed with the frame).
  auto aim = [&] {
    KeepShipAlive();
    swarmfire::PlayerControl::atirando = true;
    if (auto* b = boss()) {
      const engine::Vec2 d = b->transform().position().xy() - ship->transform().position().xy();
      ship->transform().SetRotation(std::atan2(-d.x, d.y) * 57.29578f);
    }
  };
  while (!boss() || !boss()->recarregando) {
    aim();
    run.Frame();
  }
  const double spiralAt = run.world().clock().time + 3 + 2.5;
  while (run.world().clock().time < spiralAt) {
    aim();
    run.Frame();
  }
  auto& physics = run.world().System<engine::PhysicsWorld>();
  double frameMs = 0, box2dMs = 0;
  size_t protectors = 0;
  for (auto _ : state) {
    aim();
    auto start = std::chrono::steady_clock::now();
    run.Frame();
    frameMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    box2dMs += physics.lastBox2DStepMs();
    protectors = std::max(protectors, engine::FindGameObjectsWithTag("virusProtetor").size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = frameMs * 1000 / n;
  state.counters["box2d_step_us"] = box2dMs * 1000 / n;
  state.counters["frame_per_box2d_step"] = box2dMs > 0 ? frameMs / box2dMs : 0;
  state.counters["protectors_max"] = static_cast<double>(protectors);
  state.counters["spiral_running"] = boss() && boss()->recarregando;
}
// 1/60 s frames with one 0.02 s physics step in most of them: 170 frames run to the spiral's end.
BENCHMARK(BM_BossSpiralFrame)->Iterations(170)->Unit(benchmark::kMicrosecond);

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
