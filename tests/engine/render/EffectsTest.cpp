// Particle emitters, ribbon trails and sprite trails run (and switch on and off) headless.
#include <gtest/gtest.h>

#include <cmath>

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
