/*
 * Checks the camera from its shake up to the mapping between world and screen. The noise tests
 * advance the generators by hand and measure how far and how smoothly the values move. The rig
 * tests build a main camera with two virtual cameras, run world frames, and read the position and
 * size that the rig gives the real camera. The last test needs no frames, as it asks the camera
 * for a view directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRig.h"
#include "engine/render/PerlinNoise.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

// Advances the shake by two seconds per case and records its largest offset on either axis and the
// length of its path. Amplitude gain should scale the first, and frequency gain should lengthen
// the second.
TEST(CameraNoise, GainsScaleTheShake) {
  struct Case {
    float amplitudeGain, frequencyGain;
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{1, 3}}) {
    World world;
    auto& noise = world.CreateObject("Noise").AddComponent<CameraNoise>();
    noise.amplitude = 0.5f;
    noise.frequency = 4;
    noise.amplitudeGain = c.amplitudeGain;
    noise.frequencyGain = c.frequencyGain;
    float peak = 0, travel = 0;
    Vec2 last = noise.Advance(0);
    for (int i = 0; i < 200; ++i) {
      Vec2 o = noise.Advance(0.01f);
      peak = std::max({peak, std::fabs(o.x), std::fabs(o.y)});
      travel += (o - last).Length();
      last = o;
    }
    // With amplitude 0.5 and a gain of 2 the limit is 1, and the peak must fall between 0.3 and
    // about 1.01. The lower bound catches a shake that barely moves.
    float limit = noise.amplitude * c.amplitudeGain;
    EXPECT_LE(peak, limit * 1.01f + 1e-6f) << c.amplitudeGain;
    if (c.amplitudeGain == 0) {
      EXPECT_EQ(travel, 0);
      continue;
    }
    EXPECT_GT(peak, limit * 0.3f);
    // Path length per unit of amplitude grows with frequency.
    static float travelAtOne = 0;
    // The static keeps this value from one case to the next, so the case with both gains at 1 has
    // to run before the one with frequency gain 3.
    if (c.frequencyGain == 1 && c.amplitudeGain == 1) travelAtOne = travel;
    if (c.frequencyGain == 3) {
      EXPECT_GT(travel, travelAtOne * 2);
    }
  }
}

// Samples are 0.01 apart, so a jump between neighbouring cells would show up as a difference of
// 0.1 or more.
TEST(PerlinNoise, SmoothAndBounded) {
  float previous = PerlinNoise1D(0, 3);
  EXPECT_EQ(previous, 0);
  for (int i = 1; i < 1000; ++i) {
    float v = PerlinNoise1D(static_cast<float>(i) * 0.01f, 3);
    EXPECT_LE(std::fabs(v), 1.01f);
    EXPECT_LT(std::fabs(v - previous), 0.1f);
    previous = v;
  }
  EXPECT_NE(PerlinNoise1D(0.5f, 1), PerlinNoise1D(0.5f, 2));
}

// Two shots with different sizes, 8 and 4, so the camera's orthographic size also shows which of
// them is live. The pointers refer to components and objects that belong to the world.
class CameraRigTest : public ::testing::Test {
 protected:
  CameraRigTest() {
    GameObject& cam = world.CreateObject("Main Camera");
    camera = &cam.AddComponent<Camera>();
    rig = &cam.AddComponent<CameraRig>();
    wide = &world.CreateObject("Wide").AddComponent<VirtualCamera>();
    wide->orthographicSize = 8;
    close = &world.CreateObject("Close").AddComponent<VirtualCamera>();
    close->priority = 20;
    close->orthographicSize = 4;
    rig->cameras = {wide, close};
    target = &world.CreateObject("Ship");
  }
  World world;
  Camera* camera;
  CameraRig* rig;
  VirtualCamera *wide, *close;
  GameObject* target;
};

TEST_F(CameraRigTest, HighestPriorityEnabledShotIsLive) {
  close->follow = target;
  target->transform().SetPosition({3, 2});
  world.Frame(0.02);
  EXPECT_EQ(rig->liveCamera(), close);
  EXPECT_EQ(camera->transform().position().xy(), (Vec2{3, 2}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
  // Deactivating the object is enough to take its shot out of the running; the priority of 20
  // stays as it was.
  close->gameObject().SetActive(false);
  world.Frame(0.02);
  EXPECT_EQ(rig->liveCamera(), wide);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraRigTest, DampedFollowAndLookAt) {
  close->follow = target;
  close->damping = 1;
  target->transform().SetPosition({10, 0});
  world.Frame(0.02);
  float x = camera->transform().position().x;
  // After one frame with damping the camera has set off but covered less than a tenth of the 10
  // units. The 200 frames that follow, four seconds, bring it within 0.01.
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 1);
  for (int i = 0; i < 200; ++i) world.Frame(0.02);
  EXPECT_NEAR(camera->transform().position().x, 10, 0.01f);
  GameObject& boss = world.CreateObject("Boss");
  boss.transform().SetPosition({-4, 1});
  close->lookAt = &boss;
  world.Frame(0.02);
  // Damping is still 1 and the follow target still set, yet the camera is exactly on the boss
  // after one frame: lookAt takes over the position and isn't damped.
  EXPECT_EQ(camera->transform().position().xy(), (Vec2{-4, 1}));
}

// The live shot has no target here and the camera rests at the origin, so its distance from there
// is the shake alone. With the gain at zero it must return exactly, leaving no drift behind.
TEST_F(CameraRigTest, ShakeOffsetsTheCameraAndSettles) {
  auto& noise = close->gameObject().AddComponent<CameraNoise>();
  noise.amplitude = 1;
  noise.amplitudeGain = 1;
  float moved = 0;
  for (int i = 0; i < 30; ++i) {
    world.Frame(0.02);
    moved = std::max(moved, camera->transform().position().xy().Length());
  }
  EXPECT_GT(moved, 0.1f);
  noise.amplitudeGain = 0;
  world.Frame(0.02);
  EXPECT_EQ(camera->transform().position().xy(), (Vec2{}));
}

TEST(CameraView, WorldAndScreenMapBothWays) {
  World world;
  auto& camera = world.CreateObject("Cam").AddComponent<Camera>();
  camera.orthographicSize = 5;
  camera.transform().SetPosition({2, 1});
  View v = camera.MakeView(1280, 720);
  // An orthographic size of 5 is half the visible height, so 720 pixels cover 10 units, 72 each.
  EXPECT_FLOAT_EQ(v.pixelsPerUnit, 72);
  EXPECT_EQ(v.ToScreen({2, 1}), (Vec2{640, 360}));
  // One unit right and one up from the centre gives 640 + 72 and 360 - 72, since screen y grows
  // downwards.
  EXPECT_EQ(v.ToScreen({3, 2}), (Vec2{712, 288}));
  EXPECT_EQ(v.ToWorld({712, 288}), (Vec2{3, 2}));
}

}  // namespace
}  // namespace engine
