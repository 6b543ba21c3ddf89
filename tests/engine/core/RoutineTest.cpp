/*
 * Checks when routines run, wait and stop. A routine runs inside StartRoutine up to its first
 * wait, then resumes during later frames as game time passes; deactivating or destroying its
 * object ends it for good.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

// Leaves a mark at each stage, so a test can see how far a routine got and at what game time.
class Stepper : public Component {
 public:
  std::vector<int> marks;
  std::vector<double> times;
  Routine Steps(float first, float second) {
    marks.push_back(1);
    co_await Wait(first);
    marks.push_back(2);
    times.push_back(Time::time());
    co_await Wait(second);
    marks.push_back(3);
    times.push_back(Time::time());
  }
  Routine SelfDeactivate() {
    co_await NextFrame();
    gameObject().SetActive(false);  // stops this very routine while it runs
    // Stopping takes effect at the next wait: the code up to there still runs, so 99 is recorded
    // and 100 is not.
    marks.push_back(99);
    co_await NextFrame();
    marks.push_back(100);
  }
};

constexpr double kFrame = 1.0 / 60.0;

TEST(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesAfterScaledTime) {
  World world;
  auto& s = world.CreateObject("s").AddComponent<Stepper>();
  s.StartRoutine(s.Steps(0.3f, 0.15f));
  EXPECT_EQ(s.marks, std::vector<int>{1});
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  ASSERT_EQ(s.marks, (std::vector<int>{1, 2, 3}));
  // The waits last 18 and 9 frames, ending at 0.3 and 0.45 s. Resuming even one frame late would
  // be off by 0.017 and fail.
  EXPECT_NEAR(s.times[0], 0.3, 1e-4);
  EXPECT_NEAR(s.times[1], 0.45, 1e-4);
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST(RoutineTest, TimeScaleZeroHoldsWaits) {
  World world;
  auto& s = world.CreateObject("s").AddComponent<Stepper>();
  s.StartRoutine(s.Steps(0.1f, 0.1f));
  Time::SetTimeScale(0);
  for (int i = 0; i < 120; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.marks, std::vector<int>{1});
  Time::SetTimeScale(1);
  // Seven frames make about 0.117 s, enough for the first wait but not for the second.
  for (int i = 0; i < 7; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.marks, (std::vector<int>{1, 2}));
}

TEST(RoutineTest, ZeroWaitAndNextFrameResumeInTheFollowingFrame) {
  World world;
  auto& s = world.CreateObject("s").AddComponent<Stepper>();
  // Even a wait of zero gives up the rest of the frame, so each one costs a frame.
  s.StartRoutine(s.Steps(0, 0));
  world.Frame(kFrame);
  EXPECT_EQ(s.marks, (std::vector<int>{1, 2}));
  world.Frame(kFrame);
  EXPECT_EQ(s.marks, (std::vector<int>{1, 2, 3}));
}

TEST(RoutineTest, DeactivationAndDestructionStopRoutines) {
  World world;
  GameObject& a = world.CreateObject("a");
  auto& sa = a.AddComponent<Stepper>();
  sa.StartRoutine(sa.Steps(0.05f, 0.05f));
  a.SetActive(false);
  a.SetActive(true);  // reactivation does not bring the routine back
  GameObject& b = world.CreateObject("b");
  auto& sb = b.AddComponent<Stepper>();
  sb.StartRoutine(sb.Steps(0.05f, 0.05f));
  world.Destroy(b);
  // A third of a second, longer than both waits together, so a routine still alive would have left
  // more marks.
  for (int i = 0; i < 20; ++i) world.Frame(kFrame);
  EXPECT_EQ(sa.marks, std::vector<int>{1});
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  World world;
  auto& s = world.CreateObject("s").AddComponent<Stepper>();
  s.StartRoutine(s.SelfDeactivate());
  for (int i = 0; i < 5; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.marks, std::vector<int>{99});
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST(RoutineTest, InactiveObjectCannotStartRoutines) {
  World world;
  GameObject& a = world.CreateObject("a");
  auto& s = a.AddComponent<Stepper>();
  a.SetActive(false);
  // Zero means that nothing was started. The body did not run even to its first mark, as calling
  // Steps only creates the routine.
  EXPECT_EQ(s.StartRoutine(s.Steps(0.1f, 0.1f)), 0u);
  EXPECT_TRUE(s.marks.empty());
}

}  // namespace
}  // namespace engine
