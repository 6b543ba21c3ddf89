#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/swarmfire/Runner.h"
#include "engine/core/RunState.h"
#include "engine/store/SavedData.h"
#include "game/scenes/Scenes.h"

namespace swarmfire {
namespace {

// Hash of everything a seeded run decides: names, activity and placement of every object.
size_t HashRun(uint32_t seed, int frames) {
  RegisterScenes();
  engine::SavedData::OpenInMemory();  // a fresh install each time: the menu's first-launch draw reads it
  Options options;
  options.headless = true;
  options.seed = seed;
  Runner runner(options, {});
  for (int i = 0; i < frames; ++i) runner.Frame();
  size_t h = 0;
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  runner.world().ForEachObject([&](engine::GameObject& o) {
    engine::Vec3 p = o.transform().position();
    mix(std::hash<std::string>{}(o.name()));
    mix(std::hash<float>{}(p.x));
    mix(std::hash<float>{}(p.y));
    mix(o.activeInHierarchy());
  });
  return h;
}

TEST(RunnerTest, SeededRunIsDeterministic) {
  EXPECT_EQ(HashRun(1234, 600), HashRun(1234, 600));
  EXPECT_NE(HashRun(1234, 600), HashRun(4321, 600));
}

TEST(RunnerTest, SecondsCountUnscaledTimeAndScriptCanQuitEarly) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.seconds = 2.0;
  Runner paused(options, {});
  engine::Time::SetTimeScale(0);  // a paused game still runs out
  EXPECT_EQ(paused.Run(), 0);
  EXPECT_EQ(paused.world().clock().frameCount, 121);  // the start-up frame plus 2 s of frames
  engine::Time::SetTimeScale(1);

  auto script = ParseScript("at 0.5 quit");
  Runner quitting(options, script.steps);
  EXPECT_EQ(quitting.Run(), 0);
  EXPECT_NEAR(quitting.world().clock().unscaledTime, 0.5, 1.0 / 60);
}

}  // namespace
}  // namespace swarmfire
