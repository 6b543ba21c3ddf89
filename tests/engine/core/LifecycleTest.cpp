// The lifecycle order is pinned by a component that records every hook it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

// Shared by the components of a test. Tests clear it between phases, so that a comparison covers
// only the hooks since the last clear.
std::vector<std::string> gLog;

// Notes a hook before running its callback, so whatever the callback sets off appears after the
// hook in the log. Callbacks left empty are skipped.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  std::function<void()> onUpdate, onAwake, onStart;
  void Awake() override { Note("Awake"); if (onAwake) onAwake(); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); if (onStart) onStart(); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); if (onUpdate) onUpdate(); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { gLog.push_back(label_ + "." + hook); }
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The log is global and outlives the World of a test, so entries from an earlier test must go
  // first.
  void SetUp() override { gLog.clear(); }
  // One frame long enough for exactly one physics step.
  void Step() { world.Frame(0.02); }
  World world;
};

TEST_F(LifecycleTest, OrderOverAFrameAndDestruction) {
  Prefab prefab("p", [](GameObject& root) { root.AddComponent<Recorder>("a"); });
  GameObject& obj = world.Instantiate(prefab);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));  // at once
  gLog.clear();
  Step();
  // Start waits for the first frame and comes before the physics step, so FixedUpdate can rely on
  // it.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  gLog.clear();
  world.Destroy(obj);
  Step();  // a destroyed object gets no more updates, only its farewell hooks
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

// Hears getsUpdates() turn, and what it turned to.
class UpdatesWatcher : public Component {
 public:
  void OnUpdatesChanged() override { gLog.push_back(getsUpdates() ? "on" : "off"); }
  void OnDisable() override { gLog.push_back("OnDisable"); }
};

// Each turn is heard once, when it happens: at the start, on disabling and enabling, on the
// object's deactivation and activation, and at the Destroy call itself (before OnDisable, which
// waits for the frame's end); nothing after.
TEST_F(LifecycleTest, UpdatesChangedIsHeardAtEachTurnOfGetsUpdates) {
  GameObject& obj = world.CreateObject("o");
  auto& watcher = obj.AddComponent<UpdatesWatcher>();
  EXPECT_TRUE(gLog.empty());  // enabled, but not started
  Step();
  watcher.SetEnabled(false);
  watcher.SetEnabled(true);
  // The first "on" comes from the start inside Step. Enabling again gives "on" at once, since the
  // component has already started.
  EXPECT_EQ(gLog, (std::vector<std::string>{"on", "off", "OnDisable", "on"}));
  gLog.clear();
  obj.SetActive(false);
  obj.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"off", "OnDisable", "on"}));
  gLog.clear();
  world.Destroy(obj);
  EXPECT_EQ(gLog, (std::vector<std::string>{"off"}));
  Step();
  // The log was not cleared after the Destroy check, so "off" is still the earlier entry and only
  // OnDisable is new.
  EXPECT_EQ(gLog, (std::vector<std::string>{"off", "OnDisable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  // The builder switches the root off before Instantiate would wake it, so no hook runs until the
  // first activation. The second activation brings only OnEnable: Awake and Start happen once.
  Prefab prefab("p", [](GameObject& root) {
    root.AddComponent<Recorder>("a");
    root.SetActive(false);
  });
  GameObject& obj = world.Instantiate(prefab);
  Step();
  EXPECT_TRUE(gLog.empty());
  obj.SetActive(true);
  Step();
  obj.SetActive(false);
  obj.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                            "a.LateUpdate", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ParentAwakeMayDeactivateChildrenBeforeTheyWake) {
  Prefab prefab("cluster", [](GameObject& root) {
    auto& parent = root.AddComponent<Recorder>("root");
    GameObject& child = root.world().CreateObject("member", &root.transform());
    child.AddComponent<Recorder>("child");
    // Runs after the builder has returned, inside the root's Awake and before the child's turn to
    // wake. The capture refers to the object itself, not to a local of the builder.
    parent.onAwake = [&child] { child.SetActive(false); };
  });
  world.Instantiate(prefab);
  EXPECT_EQ(gLog, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextPassAndDestroyedOnesStayUntilFrameEnd) {
  Prefab spawned("s", [](GameObject& root) { root.AddComponent<Recorder>("s"); });
  GameObject& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  Ref<GameObject> made;
  rec.onUpdate = [&] {
    // Limits the spawning to one object, as Update could otherwise repeat it.
    if (made) return;
    made = &world.Instantiate(spawned);
    world.Destroy(a);
    EXPECT_TRUE(Ref<GameObject>(&a));  // removal waits for the end of the frame
  };
  Step();
  // The new object wakes inside a.Update but does not start in this frame. The destroyed one
  // misses its LateUpdate and gets its farewell hooks at the frame's end.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                            "s.Awake", "s.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  gLog.clear();
  Step();
  EXPECT_EQ(gLog, (std::vector<std::string>{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  GameObject& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  rec.SetEnabled(false);
  // Drops the Awake, OnEnable and OnDisable entries of the setup.
  gLog.clear();
  Step();
  EXPECT_TRUE(gLog.empty());
  rec.SetEnabled(true);
  // One millisecond is too short for a physics step, which is why FixedUpdate is absent below.
  world.Frame(0.001);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndNeverWokenOnesGetNoOnDestroy) {
  Prefab prefab("p", [](GameObject& root) {
    root.AddComponent<Recorder>("root");
    GameObject& child = root.world().CreateObject("child", &root.transform());
    child.AddComponent<Recorder>("child");
    child.SetActive(false);
  });
  GameObject& root = world.Instantiate(prefab);
  // Taken while the child still exists, to show later that it went with its parent.
  Ref<GameObject> child(&root.transform().GetChild(0)->gameObject());
  gLog.clear();
  world.Destroy(root);
  Step();
  EXPECT_FALSE(child);
  // The child was switched off in the builder and did not wake, so it leaves without any hook.
  EXPECT_EQ(gLog, (std::vector<std::string>{"root.OnDisable", "root.OnDestroy"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
  GameObject& a = world.CreateObject("a");
  a.AddComponent<Recorder>("a");
  Time::SetTimeScale(0);
  gLog.clear();
  Step();
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  // The time scale is static rather than part of this World, so it is set back for the tests that
  // follow.
  Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAtAnyFrameRate) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  for (double hz : {60.0, 120.0, 144.0}) {
    // A fresh World for each rate, so no leftover time carries over.
    World w;
    auto& c = w.CreateObject("c").AddComponent<Counter>();
    for (int i = 0; i < static_cast<int>(hz) * 10; ++i) w.Frame(1.0 / hz);
    // Ten seconds of game time in steps of 0.02 s make 500, whether they come from 600 frames or
    // 1440. One step of slack covers the rounding of summed frame times.
    EXPECT_NEAR(c.steps, 500, 1) << hz;
  }
}

}  // namespace
}  // namespace engine
