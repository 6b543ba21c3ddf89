// Engine dispatch costs beside a plain loop doing the same work, in the same run.
// Run: build/release/bin/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

constexpr int kObjects = 10000;

// The work both sides do, a typical enemy's: re-aim at a target every physics step and
// integrate every frame.
engine::Vec2 gTarget{3, 4};

struct Steering {
  engine::Vec2 position, velocity{1, 0.5f};
  void Aim() { velocity = (gTarget - position).Normalized() * 3.0f; }
  void Move() { position += velocity * 0.016f; }
};

struct Mover : engine::Component {
  Steering s;
  void FixedUpdate() override { s.Aim(); }
  void Update() override { s.Move(); }
};

// A 0.02 s frame runs exactly one physics step and one frame update per component.
void BM_WorldFrame(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kObjects; ++i) world.CreateObject("m").AddComponent<Mover>();
  world.Frame(0.02);
  for (auto _ : state) world.Frame(0.02);
  state.SetItemsProcessed(state.iterations() * kObjects * 2);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Steering>> movers;
  for (int i = 0; i < kObjects; ++i) movers.push_back(std::make_unique<Steering>());
  for (auto _ : state) {
    for (auto& m : movers) m->Aim();
    for (auto& m : movers) m->Move();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects * 2);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Component {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void BM_RoutineResume(benchmark::State& state) {
  engine::World world;
  constexpr int kRoutines = 1000;
  for (int i = 0; i < kRoutines; ++i) {
    auto& w = world.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.Loop());
  }
  for (auto _ : state) world.Frame(0.001);
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

void BM_InstantiateDestroy(benchmark::State& state) {
  engine::World world;
  engine::Prefab bullet("bullet", [](engine::GameObject& root) {
    root.SetTag("Bullet");
    root.AddComponent<Mover>();
  });
  constexpr int kBatch = 100;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) world.Destroy(world.Instantiate(bullet, engine::Vec3{1, 2}, 45));
    world.Frame(0);
  }
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);

// A bomb's frame: a crowd of 150 among 1000 enemies (four components each, the survivors' and
// victims' apart in memory) is destroyed, beside the same frame destroying none. Calm frames,
// not timed, follow each, as in play.
struct Hull : engine::Component {
  int hits = 3;
  void OnDisable() override { hits = 0; }
};
struct Look : engine::Component {
  float tint[8] = {};
  void OnDestroy() override { tint[0] = 1; }
};
struct Brain : engine::Component {
  engine::Vec2 goal;
  void Update() override { goal.x += 0.01f; }
};

void CrowdFrame(benchmark::State& state, int crowd) {
  constexpr int kEnemies = 1000, kCalmFrames = 8;
  engine::World world;
  engine::Random::InitState(5);
  std::vector<engine::GameObject*> enemies;
  const auto enlist = [&] {
    while (static_cast<int>(enemies.size()) < kEnemies) {
      engine::GameObject& o = world.CreateObject("virus");
      o.SetTag("Inimigo");
      o.AddComponent<Mover>();
      o.AddComponent<Hull>();
      o.AddComponent<Look>();
      o.AddComponent<Brain>();
      // Newcomers take random places, so a crowd's members lie apart in memory.
      enemies.insert(enemies.begin() + engine::Random::Range(0, static_cast<int>(enemies.size()) + 1), &o);
    }
  };
  std::vector<double> us;  // per frame: the median shrugs off the shared machine's stalls
  for (auto _ : state) {
    enlist();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < crowd; ++i) world.Destroy(*enemies[static_cast<size_t>(i)]);
    world.Frame(0.02);
    const double frameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    us.push_back(frameUs);
    state.SetIterationTime(frameUs * 1e-6);
    enemies.erase(enemies.begin(), enemies.begin() + crowd);
    for (int i = 0; i < kCalmFrames; ++i) world.Frame(0.02);
  }
  std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
  state.counters["median_us_per_frame"] = us[us.size() / 2];
}
void BM_CrowdDestroyedFrame(benchmark::State& state) { CrowdFrame(state, 150); }
void BM_CalmFrame(benchmark::State& state) { CrowdFrame(state, 0); }
BENCHMARK(BM_CrowdDestroyedFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_CalmFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
