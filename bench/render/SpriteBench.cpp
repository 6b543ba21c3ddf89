// Frame cost of N moving 32 × 32 sprites in a 640 × 480 window on SDL's dummy video driver with
// the software renderer (what CI and screenshots use): the engine's batched path, the same frame
// drawn without batching (one SDL call per sprite, as SDL_RenderGeometry or SDL_RenderCopyF),
// sprites at arbitrary angles, and SDL's testsprite2 drawing 3,000 sprites as the peer (its own
// frames-per-second report, the process interrupted with SIGINT).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/render/PeerProcess.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 640, kHeight = 480, kSprite = 32;

// Bounces inside the window, as testsprite2's sprites do; optionally spinning.
class Mover : public Component {
 public:
  // Units per frame, not per second: Update adds it without a time step.
  Vec2 velocity;
  float spin = 0;
  void Update() override {
    Vec3 p = transform().position();
    p.x += velocity.x;
    p.y += velocity.y;
    // Limits for the sprite's centre that keep its whole square in the window: (640 - 32) / 2 =
    // 304 across and (480 - 32) / 2 = 224 down.
    const float hx = (kWidth - kSprite) * 0.5f, hy = (kHeight - kSprite) * 0.5f;
    // The position is not clamped; the next step brings the sprite back. At 303.5 with velocity 1
    // it reaches 304.5, turns, and returns to 303.5.
    if (p.x < -hx || p.x > hx) velocity.x = -velocity.x;
    if (p.y < -hy || p.y > hy) velocity.y = -velocity.y;
    transform().SetPosition(p);
    // Skipping zero spin keeps the cost of a rotation write out of the unrotated cases.
    if (spin != 0) transform().SetRotation(transform().rotation() + spin);
  }
};

// No batching: one SDL_RenderGeometry call per sprite, straight to SDL.
class OneCallPerSprite final : public Renderer {
 public:
  // Borrows the display's renderer, which must outlive this wrapper.
  explicit OneCallPerSprite(SdlRenderer& inner) : inner_(inner) {}
  void Clear(Color c) override { inner_.Clear(c); }
  // Takes the batch the drawer built and splits it again, so scene update and vertex building cost
  // the same as in the batched case. The requested blend mode is ignored in favour of plain alpha
  // blending.
  void DrawTriangles(const Texture* t, BlendMode, std::span<const DrawVertex> v, std::span<const int> idx) override {
    SDL_Texture* texture = inner_.Upload(*t);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Six indices make one quad; an empty list draws nothing, and an incomplete group at the end
    // is left out.
    for (size_t i = 0; i + 6 <= idx.size(); i += 6) {
      // SDL receives only this quad's four vertices, so indices must count from its first one: 8,
      // 9, 10, 8, 10, 11 becomes 0, 1, 2, 0, 2, 3. This needs each quad to start with its lowest
      // index and keep its vertices adjacent.
      int base = idx[i];
      int local[6];
      for (int k = 0; k < 6; ++k) local[k] = idx[i + static_cast<size_t>(k)] - base;
      // The cast relies on DrawVertex having the same memory layout as SDL_Vertex; changing the
      // fields of one breaks this call.
      SDL_RenderGeometry(inner_.sdl(), texture, reinterpret_cast<const SDL_Vertex*>(&v[static_cast<size_t>(base)]), 4,
                         local, 6);
    }
  }
  void Present() override { inner_.Present(); }
  bool ReadPixels(std::vector<uint8_t>& p, int& w, int& h) override { return inner_.ReadPixels(p, w, h); }
  bool drawsPixels() const override { return true; }

 private:
  SdlRenderer& inner_;
};

// SDL_RenderCopyF per sprite, the way testsprite2 draws (axis-aligned quads only).
class CopyPerSprite final : public Renderer {
 public:
  explicit CopyPerSprite(SdlRenderer& inner) : inner_(inner) {}
  void Clear(Color c) override { inner_.Clear(c); }
  void DrawTriangles(const Texture* t, BlendMode, std::span<const DrawVertex> v, std::span<const int> idx) override {
    SDL_Texture* texture = inner_.Upload(*t);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i + 6 <= idx.size(); i += 6) {
      // The first and third indices of a quad are taken as opposite corners, top left and bottom
      // right, which is enough to rebuild an upright rectangle.
      const DrawVertex& a = v[static_cast<size_t>(idx[i])];
      const DrawVertex& c = v[static_cast<size_t>(idx[i + 2])];
      // Rounding puts the rectangle on whole pixels. Vertex colours and texture coordinates are
      // not used, and the null source below copies the whole texture.
      SDL_FRect dst{std::round(a.x), std::round(a.y), std::round(c.x - a.x), std::round(c.y - a.y)};
      SDL_RenderCopyF(inner_.sdl(), texture, nullptr, &dst);
    }
  }
  void Present() override { inner_.Present(); }
  bool ReadPixels(std::vector<uint8_t>& p, int& w, int& h) override { return inner_.ReadPixels(p, w, h); }
  bool drawsPixels() const override { return true; }

 private:
  SdlRenderer& inner_;
};

// A neon ring: about 35% of its pixels are drawn, like testsprite2's icon (368 of 1,024).
std::shared_ptr<Texture> Ring() {
  std::vector<uint8_t> px(kSprite * kSprite * 4);
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      // The centre of pixels 0 to 31 lies between 15 and 16, hence 15.5.
      float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
      float d2 = dx * dx + dy * dy;
      uint8_t* p = &px[static_cast<size_t>(y * kSprite + x) * 4];
      // Red peaks at 40 + 31 × 6 = 226 and blue falls to 255 - 31 × 4 = 131, so neither wraps in
      // its byte.
      p[0] = static_cast<uint8_t>(40 + x * 6);
      p[1] = 230;
      p[2] = static_cast<uint8_t>(255 - y * 4);
      // Squared distances avoid a root. Pixel (30, 15) gives 210.5, between 110.25 and 240.25, and
      // is opaque; corner (0, 0) gives 480.5 and is transparent.
      p[3] = d2 < 15.5f * 15.5f && d2 >= 10.5f * 10.5f ? 255 : 0;
    }
  return Texture::Create(kSprite, kSprite, std::move(px));
}

enum Mode { kBatched, kOneCallPerSprite, kCopyPerSprite, kRotated };

// Each iteration times a whole frame: moving the sprites, building the triangles, drawing them
// through the chosen target and presenting. Setup is untimed.
void Sprites(benchmark::State& state, Mode mode) {
  // Must come before the Display is made, because SDL picks its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  DisplayOptions options;
  options.width = options.designWidth = kWidth;
  options.height = options.designHeight = kHeight;
  // Waiting for vertical sync would hide the drawing cost behind the refresh interval.
  options.vsync = false;
  options.renderDriver = "software";
  Display display(options);
  World world;
  GameObject& cam = world.CreateObject("Camera");
  // The size is half the visible height: 240 units each way cover the 480 pixels.
  cam.AddComponent<Camera>().orthographicSize = kHeight * 0.5f;  // one unit per pixel
  // The fixed seed gives the three upright modes the same positions and velocities. The rotated
  // mode draws two more numbers per sprite, so its layout differs after the first.
  Random::InitState(7);
  Sprite ball = Sprite::Of(Ring(), 1);
  for (int64_t i = 0; i < state.range(0); ++i) {
    GameObject& o = world.CreateObject("Sprite");
    o.transform().SetPosition({Random::Range(-300.0f, 300.0f), Random::Range(-220.0f, 220.0f)});
    o.AddComponent<SpriteRenderer>(ball);
    auto& m = o.AddComponent<Mover>();
    m.velocity = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    if (mode == kRotated) {
      o.transform().SetRotation(Random::Range(0.0f, 360.0f));
      m.spin = Random::Range(-3.0f, 3.0f);
    }
  }
  FrameDrawer drawer;
  // The cast is unchecked and holds only while the display's renderer really is an SdlRenderer.
  OneCallPerSprite unbatched(static_cast<SdlRenderer&>(display.renderer()));
  CopyPerSprite copies(static_cast<SdlRenderer&>(display.renderer()));
  Renderer& target = mode == kOneCallPerSprite ? static_cast<Renderer&>(unbatched)
                     : mode == kCopyPerSprite  ? static_cast<Renderer&>(copies)
                                               : display.renderer();
  int calls = 0;
  for (auto _ : state) {
    world.Frame(1.0 / 60);
    calls = drawer.Draw(world, target, kWidth, kHeight);
    target.Present();
  }
  state.counters["draw_calls"] = mode == kOneCallPerSprite ? static_cast<double>(state.range(0)) : calls;
}

void Testsprite2(benchmark::State& state) {
  const std::string dir = SWARMFIRE_TESTSPRITE_DIR;
  for (auto _ : state) {
    // Reports come at about 5 and 10 s, so 10.5 s leaves half a second for the second to arrive.
    auto run = bench::RunPeer({dir + "/testsprite2", "--renderer", "software", std::to_string(state.range(0)),
                               dir + "/icon.bmp"},
                              10.5, false);
    // It reports every 5 s; the second report leaves start-up out.
    std::regex report(R"(([0-9.]+) frames per second)");
    std::vector<double> rates;
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), report), end; it != end; ++it)
      rates.push_back(std::stod((*it)[1]));
    if (rates.empty()) {
      state.SkipWithError("testsprite2 reported no frame rate");
      return;
    }
    // Turns the last rate into seconds per frame, so 400 frames per second counts as 2.5 ms. The
    // elapsed time of the run itself would say nothing about a frame.
    state.SetIterationTime(1.0 / rates.back());
  }
}

// Needs at least one value, since the end iterator of an empty vector must not be read.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Shared by the engine cases so their sprite counts and statistics line up; the 3,000 row is the
// one to set beside testsprite2.
void Counts(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", Min);
}

}  // namespace

BENCHMARK_CAPTURE(Sprites, batched, kBatched)->Apply(Counts);
BENCHMARK_CAPTURE(Sprites, geometry_call_per_sprite, kOneCallPerSprite)->Apply(Counts);
BENCHMARK_CAPTURE(Sprites, render_copy_per_sprite, kCopyPerSprite)->Apply(Counts);
BENCHMARK_CAPTURE(Sprites, rotated_batched, kRotated)->Apply(Counts);
// One iteration per repetition, as each already runs a process for 10.5 s; five take nearly a
// minute.
BENCHMARK(Testsprite2)
    ->Arg(3000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Min);

BENCHMARK_MAIN();
