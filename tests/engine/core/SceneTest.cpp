#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Survivor : Component {
  int destroyed = 0;
};

class SceneTest : public ::testing::Test {
 protected:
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
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.FindByName("two-object"), nullptr);
  op->allowSceneActivation = true;
  world.Frame(0.016);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(world.FindByName("two-object"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsIgnored) {
  world.LoadScene("One");
  world.Frame(0.016);
  world.LoadScene("Nope");
  world.LoadScene(42);
  world.Frame(0.016);
  EXPECT_EQ(world.sceneName(), "One");
}

}  // namespace
}  // namespace engine
