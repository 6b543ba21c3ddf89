// Start-up cost of the procedural art: every sprite drawn and every sound synthesised, on
// one thread and on all of them. The start-up budget for the whole library is 300 ms.
// The peer is SDL2_gfx drawing the same number of anti-aliased filled discs on a software
// surface, a yardstick for what plain library rasterising costs on this machine.
#include <SDL.h>
#include <SDL2_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/render/Image.h"
#include "game/art/ArtLibrary.h"

namespace {

unsigned AllThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void Sprites(benchmark::State& state) {
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(art::SpriteRegistry::Build(threads));
}

void Sounds(benchmark::State& state) {
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(art::SoundBank::Build(threads));
}

// What start-up pays: the whole library, sprites drawn while sounds are synthesised; the
// argument is the thread count of each part, so /1 runs on two threads.
void WholeSet(benchmark::State& state) {
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(art::ArtLibrary::Build(threads));
}

constexpr int kDiscs = 400;

// 400 discs of radius 20 on a 256 × 256 picture, ours and SDL2_gfx's.
void DiscsImage(benchmark::State& state) {
  for (auto _ : state) {
    engine::Image image(256, 256);
    for (int i = 0; i < kDiscs; ++i) {
      image.FillCircle({static_cast<float>(i * 37 % 256), static_cast<float>(i * 91 % 256)}, 20.0f,
                       engine::Rgba{40, 230, 255, 200});
    }
    benchmark::DoNotOptimize(image.Data());
  }
}

void DiscsSdlGfx(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    SDL_FreeSurface(surface);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kDiscs; ++i) {
      const auto x = static_cast<Sint16>(i * 37 % 256);
      const auto y = static_cast<Sint16>(i * 91 % 256);
      filledCircleRGBA(renderer, x, y, 20, 40, 230, 255, 200);
      aacircleRGBA(renderer, x, y, 20, 40, 230, 255, 200);  // its anti-aliased edge
    }
    benchmark::DoNotOptimize(surface->pixels);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void Cases(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(static_cast<int>(AllThreads()))->Unit(benchmark::kMillisecond)->UseRealTime();
  b->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void Peer(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->Repetitions(7)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(Sprites)->Apply(Cases);
BENCHMARK(Sounds)->Apply(Cases);
BENCHMARK(WholeSet)->Apply(Cases);
BENCHMARK(DiscsImage)->Apply(Peer);
BENCHMARK(DiscsSdlGfx)->Apply(Peer);

}  // namespace

BENCHMARK_MAIN();
