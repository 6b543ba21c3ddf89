/*
 * Checks scene changes, which are requested at any time but carried out at the end of a frame. The
 * old scene's objects go, apart from those kept across loads, and the new scene's builder fills
 * the World. Background loads can be held back before that last step.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Survivor : Component {
  int destroyed = 0;
};

class SceneTest : public ::testing::Test {
 protected:
  // Each builder makes one object with its own name, so looking up that name tells which scene is
  // present.
  void SetUp() override {
    SceneRegistry::Register("One", 0, [] { World::Current()->CreateObject("one-object"); });
    SceneRegistry::Register("Two", 1, [] { World::Current()->CreateObject("two-object"); });
  }
  World world;
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
  world.LoadScene("One");
  world.Frame(0.016);
  ASSERT_NE(world.FindByName("one-object"), nullptr);
  GameObject& keeper = world.CreateObject("keeper");
  world.KeepAcrossLoads(keeper);
  std::vector<std::string> loaded;
  // Registered after the first load has finished, so only the second is heard.
  world.OnSceneLoaded([&](const std::string& name, int index) { loaded.push_back(name + std::to_string(index)); });
  world.LoadScene(1);
  EXPECT_NE(world.FindByName("one-object"), nullptr);  // not until the frame ends
  world.Frame(0.016);
  EXPECT_EQ(world.FindByName("one-object"), nullptr);
  EXPECT_NE(world.FindByName("two-object"), nullptr);
  EXPECT_NE(world.FindByName("keeper"), nullptr);
  EXPECT_EQ(world.sceneName(), "Two");
  EXPECT_EQ(loaded, std::vector<std::string>{"Two1"});
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = world.LoadSceneAsync("Two");
  op->allowSceneActivation = false;
  world.Frame(0.016);
  // While activation is held back, progress stops at 0.9 and the new scene's objects do not exist.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.FindByName("two-object"), nullptr);
  op->allowSceneActivation = true;
  world.Frame(0.016);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(world.FindByName("two-object"), nullptr);
}

struct CountsFrees : Component {
  explicit CountsFrees(int& freed) : freed_(freed) {}
  ~CountsFrees() override { ++freed_; }
  int& freed_;
};

// Objects destroyed in earlier frames and still waiting to be freed go with the old scene.
TEST_F(SceneTest, LoadFreesWhatEarlierFramesDestroyed) {
  constexpr int kCrowd = 100;
  int freed = 0;
  for (int i = 0; i < kCrowd; ++i) world.Destroy(world.CreateObject("v").AddComponent<CountsFrees>(freed).gameObject());
  world.Frame(0.016);
  // Still alive when the load is requested, so the count covers both kinds: objects already
  // waiting and those the load itself removes.
  world.CreateObject("old").AddComponent<CountsFrees>(freed);
  world.LoadScene("One");
  world.Frame(0.016);
  // The load frees them within its own frame instead of spreading the work over several.
  EXPECT_EQ(freed, kCrowd + 1);
}

TEST_F(SceneTest, UnknownSceneIsIgnored) {
  world.LoadScene("One");
  world.Frame(0.016);
  world.LoadScene("Nope");
  // Neither an unknown name nor an unknown index disturbs the current scene.
  world.LoadScene(42);
  world.Frame(0.016);
  EXPECT_EQ(world.sceneName(), "One");
}

}  // namespace
}  // namespace engine
