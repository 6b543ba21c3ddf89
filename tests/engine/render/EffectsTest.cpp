// Particle emitters, ribbon trails and sprite trails run (and switch on and off) headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace engine {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void Run(int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world.Frame(dt);
  }
  World world;
};

TEST_F(EffectsTest, EmitterEmitsAtItsRateWhilePlaying) {
  auto& e = world.CreateObject("Sparks").AddComponent<ParticleEmitter>();
  e.emissionRate = 50;
  e.lifetime = 10;
  Run(50);  // one second
  EXPECT_NEAR(e.particleCount(), 50, 1);
  e.Stop();
  Run(50);
  EXPECT_NEAR(e.particleCount(), 50, 1);
  EXPECT_FALSE(e.isEmitting());
  e.Clear();
  e.Emit(5);
  EXPECT_EQ(e.particleCount(), 5);
}

TEST_F(EffectsTest, ParticlesDieAfterTheirLifetimeAndRespectTheCap) {
  GameObject& o = world.CreateObject("Burst");
  auto& e = o.AddComponent<ParticleEmitter>();
  e.playOnAwake = false;
  e.Stop();
  e.lifetime = 0.5f;
  e.maxParticles = 30;
  e.Emit(100);
  EXPECT_EQ(e.particleCount(), 30);
  Run(30);
  EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(EffectsTest, EmitterPausesWithTimeScaleAndZeroRate) {
  auto& e = world.CreateObject("Sparks").AddComponent<ParticleEmitter>();
  e.emissionRate = 100;
  world.clock().timeScale = 0;
  Run(50);
  EXPECT_EQ(e.particleCount(), 0);
  world.clock().timeScale = 1;
  e.emissionRate = 0;
  Run(50);
  EXPECT_EQ(e.particleCount(), 0);
}

// Headings come from the emitter's own sine and cosine: every quadrant, negative angles and
// whole turns must land where the library's would.
TEST_F(EffectsTest, ParticlesFlyAlongTheirHeading) {
  GameObject& o = world.CreateObject("Spark");
  auto& e = o.AddComponent<ParticleEmitter>();
  e.Stop();
  e.spread = 0;
  e.startSpeedMin = e.startSpeedMax = 2;
  e.lifetime = 10;
  const View view;
  for (float degrees :
       {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, 200.0f, 270.0f, 315.0f, -100.0f, -450.0f, 1000.0f, 7200.5f}) {
    SCOPED_TRACE(degrees);
    e.Clear();
    o.transform().SetRotation(degrees - e.direction);
    e.Emit(1);
    Run(5, 0.1f);  // one unit along the heading
    DrawList list;
    e.Draw(list, view);
    RecordingRenderer r;
    list.Submit(r);
    ASSERT_EQ(r.calls.size(), 1u);
    float x = 0, y = 0;
    for (const DrawVertex& v : r.calls[0].vertices) {
      x += v.x / 4;
      y += v.y / 4;
    }
    const Vec2 at = view.ToWorld({x, y});
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180;
    EXPECT_NEAR(at.x, std::cos(radians), 1e-4);
    EXPECT_NEAR(at.y, std::sin(radians), 1e-4);
  }
}

// Bursts are drawn four particles at a time; whatever the burst sizes, headings stay uniform
// within the spread around the direction (the object's rotation added) and speeds uniform in
// [min, max]. A spread of 0 gives the library's heading exactly, also for angles too large for
// the emitter's own sine and cosine.
TEST_F(EffectsTest, BurstsSpreadUniformlyOverTheirCone) {
  struct Case {
    float direction, spread, rotation, speedMin, speedMax;
  };
  const Case cases[] = {{90, 360, 0, 1, 2},  {0, 30, 0, 3, 3},     {-45, 90, 200, 0.5f, 4},
                        {180, 0, 0, 2, 2},   {1e7f, 0, 0, 1, 1},   {10, 359, -725, 0, 1}};
  constexpr int kBins = 8, kParticles = 24000;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " spread " << c.spread);
    auto& e = world.CreateObject("Burst").AddComponent<ParticleEmitter>();
    e.Stop();
    e.direction = c.direction;
    e.spread = c.spread;
    e.startSpeedMin = c.speedMin;
    e.startSpeedMax = c.speedMax;
    e.maxParticles = kParticles;
    e.transform().SetRotation(c.rotation);
    for (int burst = 1; e.particleCount() < kParticles; burst = burst % 13 + 1) e.Emit(burst);
    ASSERT_EQ(e.particleCount(), kParticles);
    int headings[kBins] = {}, speeds[kBins] = {};
    const float radians = (c.direction + c.rotation) * kDegToRad;
    for (const ParticleEmitter::Particle& p : e.particles()) {
      const float speed = p.velocity.Length();
      ASSERT_GE(speed, c.speedMin - 1e-5f);
      ASSERT_LE(speed, c.speedMax + 1e-5f);
      if (c.spread == 0) {
        ASSERT_NEAR(p.velocity.x, std::cos(radians) * speed, 1e-5);
        ASSERT_NEAR(p.velocity.y, std::sin(radians) * speed, 1e-5);
        continue;
      }
      double off = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg - (c.direction + c.rotation);
      off -= 360 * std::round(off / 360);  // -180..180 from the direction
      ASSERT_LE(std::fabs(off), c.spread / 2 + 1e-3);
      ++headings[std::clamp(static_cast<int>((off / c.spread + 0.5) * kBins), 0, kBins - 1)];
      if (c.speedMax > c.speedMin)
        ++speeds[std::clamp(static_cast<int>((speed - c.speedMin) / (c.speedMax - c.speedMin) * kBins), 0, kBins - 1)];
    }
    if (c.spread == 0) continue;
    // A bin holds 3000 particles give or take 52 (one standard deviation).
    for (int b = 0; b < kBins; ++b) {
      EXPECT_NEAR(headings[b], kParticles / kBins, 300) << "heading bin " << b;
      if (c.speedMax > c.speedMin) {
        EXPECT_NEAR(speeds[b], kParticles / kBins, 300) << "speed bin " << b;
      }
    }
  }
}

// From the same seed two emitters burst the same particles to the bit, whatever the burst
// sizes; an emitter's four draws of a group differ.
TEST_F(EffectsTest, SameSeedGivesTheSameBursts) {
  auto burst = [this](uint32_t seed) {
    auto& e = world.CreateObject("Sparks").AddComponent<ParticleEmitter>();
    e.Stop();
    e.SetSeed(seed);
    e.Emit(13);
    e.Emit(6);
    const auto p = e.particles();
    return std::vector<ParticleEmitter::Particle>(p.begin(), p.end());
  };
  const auto first = burst(42), second = burst(42), other = burst(43);
  ASSERT_EQ(first.size(), 19u);
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(first[0])), 0);
  EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(first[0])), 0);
  for (size_t i = 1; i < 4; ++i) EXPECT_NE(first[0].velocity.x, first[i].velocity.x);
}

TEST_F(EffectsTest, RibbonTrailDropsPointsWhileEmittingAndFades) {
  GameObject& o = world.CreateObject("Comet");
  auto& t = o.AddComponent<TrailRenderer>();
  t.time = 0.2f;
  t.minVertexDistance = 0.1f;
  for (int i = 0; i < 5; ++i) {
    o.transform().SetPosition({static_cast<float>(i), 0});
    Run(1);
  }
  EXPECT_EQ(t.positionCount(), 5);
  Run(3);  // standing still adds nothing
  EXPECT_EQ(t.positionCount(), 5);
  t.emitting = false;
  o.transform().SetPosition({10, 0});
  Run(20);
  EXPECT_EQ(t.positionCount(), 0);
  t.emitting = true;
  Run(1);
  t.Clear();
  EXPECT_EQ(t.positionCount(), 0);
}

TEST_F(EffectsTest, SpriteTrailLeavesCopiesByPresetAndStops) {
  GameObject& ship = world.CreateObject("Ship");
  ship.AddComponent<SpriteRenderer>(Sprite::Of(Texture::Solid(8, 8, 255, 255, 255)));
  auto& trail = ship.AddComponent<SpriteTrail>();
  trail.presets = {{"short", 0.02f, 0.1f}, {"long", 0.02f, 1.0f}};
  Run(25);  // half a second
  int shortCount = trail.ghostCount();
  EXPECT_GE(shortCount, 4);
  EXPECT_LE(shortCount, 6);
  trail.SetPreset("long");
  EXPECT_EQ(trail.presetIndex(), 1);
  Run(25);
  EXPECT_GT(trail.ghostCount(), 20);
  trail.SetPreset(7);  // unknown: unchanged
  EXPECT_EQ(trail.presetIndex(), 1);
  trail.EnableTrail(false);
  Run(60);
  EXPECT_EQ(trail.ghostCount(), 0);
  EXPECT_FALSE(trail.trailEnabled());
}

}  // namespace
}  // namespace engine
