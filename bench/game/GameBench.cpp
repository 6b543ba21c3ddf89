// Simulated classic play with the autopilot, headless: the game's frame beside bare Box2D
// stepping as many homing circles in the same run.
// Run: build/release/bin/bench_game --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "app/swarmfire/Runner.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SavedData.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/modes/VirusBoss.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/PowerUpTemplates.h"
#include "game/scenes/Scenes.h"
#include "game/shared/Chaves.h"

namespace {

using swarmfire::Runner;

std::unique_ptr<Runner> StartRun(uint32_t seed) {
  engine::SavedData::OpenInMemory();
  swarmfire::Chaves::tutorial.Gravar(1);
  swarmfire::RegisterScenes();
  swarmfire::Options options;
  options.headless = true;
  options.scene = "Game";
  options.bot = true;
  options.seed = seed;
  return std::make_unique<Runner>(options, std::vector<swarmfire::ScriptStep>{});
}

// Touches are ignored while the fire boost runs, so the run goes on for the whole measurement.
void KeepShipAlive() { swarmfire::PlayerControl::peganoFogo = true; }

// Fills the arena to `live` viruses (the cap raised for the benchmark only) and runs a frame per
// iteration, splitting off the Box2D step.
void BM_ClassicFrame(benchmark::State& state) {
  int live = static_cast<int>(state.range(0));
  auto run = StartRun(11);
  auto* spawner = engine::FindObjectOfType<swarmfire::SpawnerInimigos>();
  spawner->QtdMaxInimigos = live;
  // About one release delay between clusters, so the count passes the cap by one cluster at most.
  spawner->auxTimer = spawner->TempoSpawn = 0.35f;
  while (swarmfire::SpawnerInimigos::qtdInimigos < live) {
    KeepShipAlive();
    run->Frame();
  }
  auto& physics = run->world().System<engine::PhysicsWorld>();
  double box2dMs = 0;
  int steps = 0;
  for (auto _ : state) {
    KeepShipAlive();
    double fixedBefore = run->world().clock().fixedTime;
    run->Frame();
    if (run->world().clock().fixedTime > fixedBefore) {
      box2dMs += physics.lastBox2DStepMs();
      ++steps;
    }
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["live"] = swarmfire::SpawnerInimigos::qtdInimigos;
  state.counters["box2d_us_per_frame"] = box2dMs * 1000.0 / frames;
  state.counters["box2d_us_per_step"] = steps ? box2dMs * 1000.0 / steps : 0;
}
BENCHMARK(BM_ClassicFrame)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2);

// The same number of circles in bare Box2D, homing on a moving point inside the arena's walls.
void BM_BareBox2D(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0, 0));
  const float hw = swarmfire::kArenaHalfWidth, hh = swarmfire::kArenaHalfHeight;
  b2BodyDef wallDef;
  b2Body* walls = world.CreateBody(&wallDef);
  b2PolygonShape box;
  for (auto [cx, cy, w, h] : {std::array<float, 4>{0, hh + 0.5f, hw + 1, 0.5f}, {0, -hh - 0.5f, hw + 1, 0.5f},
                              {hw + 0.5f, 0, 0.5f, hh + 1}, {-hw - 0.5f, 0, 0.5f, hh + 1}}) {
    box.SetAsBox(w, h, b2Vec2(cx, cy), 0);
    walls->CreateFixture(&box, 0);
  }
  std::vector<b2Body*> bodies;
  b2CircleShape circle;
  circle.m_radius = 0.36f;
  for (int i = 0; i < count; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set(-hw + 0.5f + static_cast<float>(i % 40) * 0.55f, -hh + 0.5f + static_cast<float>(i / 40) * 0.5f);
    b2Body* b = world.CreateBody(&def);
    b->CreateFixture(&circle, 1);
    bodies.push_back(b);
  }
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    b2Vec2 target(std::sin(t) * 6, std::cos(t * 0.7f) * 3);
    for (b2Body* b : bodies) {
      b2Vec2 d = target - b->GetPosition();
      float len = d.Length();
      b->SetLinearVelocity(len > 1e-5f ? (4.0f / len) * d : b2Vec2(0, 0));
    }
    world.Step(0.02f, 8, 3);
  }
}
BENCHMARK(BM_BareBox2D)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1);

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
