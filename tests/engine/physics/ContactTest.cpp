// Contact hooks: which ones fire, how often, on whom, and what game code may do inside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <box2d/b2_body.h>

#include "PhysicsScene.h"
#include <fmt/format.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

class ContactTest : public PhysicsScene {};

struct KindCase {
  const char* name;
  bool ballTrigger, groundTrigger;
  Entries ballLanded, groundLanded;  // after the ball has fallen onto the ground
  Entries ballLifted;                // after it has been lifted off again
};
// Printed by name, so the test names CTest lists stay the same from build to build.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ContactKindTest : public PhysicsScene, public ::testing::WithParamInterface<KindCase> {};

// A ball drops onto the ground, lies there, and is then put high above it.
TEST_P(ContactKindTest, EnterOnceExitOnce) {
  const KindCase& c = GetParam();
  GameObject& ground = Block("ground", {0, 0}, {10, 1}, c.groundTrigger);
  GameObject& ball = Ball("ball", {0, 2}, 0.5f, c.ballTrigger);
  Step(60);
  EXPECT_EQ(Log(ball), c.ballLanded);
  EXPECT_EQ(Log(ground), c.groundLanded);
  ball.transform().SetPosition({0, 20});
  Step(5);
  EXPECT_EQ(Log(ball), c.ballLifted);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ContactKindTest,
    ::testing::Values(
        KindCase{"Solid", false, false, {"enter ground"}, {"enter ball"}, {"enter ground", "exit ground"}},
        // A trigger is passed through: one entry each, and triggers report no exits.
        KindCase{"TriggerBall", true, false, {"trigger ground"}, {"trigger ball"}, {"trigger ground"}},
        KindCase{"TriggerGround", false, true, {"trigger ground"}, {"trigger ball"}, {"trigger ground"}},
        KindCase{"BothTriggers", true, true, {"trigger ground"}, {"trigger ball"}, {"trigger ground"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, CollisionArgumentNamesTheOtherSide) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  ground.SetTag("baixo");
  GameObject& ball = Ball("ball", {0, 1.2f});
  Collider2D* seenCollider = nullptr;
  Collider2D* seenOwn = nullptr;
  std::string seenTag;
  Rigidbody2D* seenBody = &Body(ball);
  struct Probe : Component {
    std::function<void(Collision2D&)> f;
    void OnCollisionEnter2D(Collision2D& c) override { f(c); }
  };
  ball.AddComponent<Probe>().f = [&](Collision2D& c) {
    seenCollider = c.collider;
    seenOwn = c.ownCollider;
    seenTag = c.gameObject().tag();
    seenBody = c.rigidbody();
  };
  Step(20);
  EXPECT_EQ(seenCollider, ground.GetComponent<Collider2D>());
  EXPECT_EQ(seenOwn, ball.GetComponent<Collider2D>());
  EXPECT_EQ(seenTag, "baixo");
  EXPECT_EQ(seenBody, nullptr);  // the ground is a static collider
}

// A waiting virus overlaps the ship as a trigger; once switched to solid the ship must hear of
// the touch, although the two never moved apart.
TEST_F(ContactTest, TriggerSwitchedToSolidWhileOverlapping) {
  physics().SetGravity({0, 0});
  GameObject& ship = Ball("ship", {0, 0});
  GameObject& virus = Ball("virus", {0.6f, 0}, 0.5f, true);
  Step(3);
  EXPECT_EQ(Log(ship), (Entries{"trigger virus"}));
  virus.GetComponent<Collider2D>()->SetTrigger(false);
  Step(3);
  EXPECT_EQ(Log(ship), (Entries{"trigger virus", "enter virus"}));
  EXPECT_EQ(Log(virus), (Entries{"trigger ship", "enter ship"}));
  // And back: the solid contact ends and the trigger reports afresh.
  virus.GetComponent<Collider2D>()->SetTrigger(true);
  Body(ship).SetVelocity({0, 0});
  Body(virus).SetVelocity({0, 0});
  virus.transform().SetPosition({0.6f, 0});
  Step(3);
  EXPECT_EQ(Log(ship), (Entries{"trigger virus", "enter virus", "exit virus", "trigger virus"}));
}

TEST_F(ContactTest, SwitchingInsideAHookTakesEffectNextStep) {
  physics().SetGravity({0, 0});
  GameObject& ship = Ball("ship", {0, 0});
  GameObject& virus = Ball("virus", {0.6f, 0}, 0.5f, true);
  virus.GetComponent<ContactLog>()->onContact = [&](GameObject&) { virus.GetComponent<Collider2D>()->SetTrigger(false); };
  Step(3);
  EXPECT_EQ(Log(ship), (Entries{"trigger virus", "enter virus"}));
}

struct FilterCase {
  const char* name;
  uint16_t categoryA, maskA, categoryB, maskB;
  bool pair;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ContactFilterTest : public PhysicsScene, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ContactFilterTest, PairsOnlyWhenBothMasksAgree) {
  const FilterCase& c = GetParam();
  physics().SetGravity({0, 0});
  GameObject& a = Ball("a", {0, 0}, 0.5f, true);
  GameObject& b = Ball("b", {0.5f, 0}, 0.5f, true);
  a.GetComponent<Collider2D>()->SetCategory(c.categoryA);
  a.GetComponent<Collider2D>()->SetMask(c.maskA);
  b.GetComponent<Collider2D>()->SetCategory(c.categoryB);
  b.GetComponent<Collider2D>()->SetMask(c.maskB);
  Step(3);
  EXPECT_EQ(Log(a), c.pair ? Entries{"trigger b"} : Entries{});
}

constexpr uint16_t kBullet = 0x0002;
INSTANTIATE_TEST_SUITE_P(
    Masks, ContactFilterTest,
    ::testing::Values(FilterCase{"Defaults", 1, 0xFFFF, 1, 0xFFFF, true},
                      FilterCase{"BulletAndBullet", kBullet, 0xFFFF & ~kBullet, kBullet, 0xFFFF & ~kBullet, false},
                      FilterCase{"BulletAndVirus", kBullet, 0xFFFF & ~kBullet, 1, 0xFFFF, true},
                      FilterCase{"OneSideRefuses", 1, 0xFFFF, 1, 0xFFFF & ~1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, MultiSegmentEdgeIsEnteredOnceAtAJoint) {
  GameObject& floor = world.CreateObject("floor");
  floor.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-3, 0}, {0, 0}, {3, 0}});
  GameObject& ball = Ball("ball", {0, 1});
  Step(50);
  EXPECT_EQ(Log(ball), (Entries{"enter floor"}));
  ball.transform().SetPosition({0, 10});
  Step(3);
  EXPECT_EQ(Log(ball), (Entries{"enter floor", "exit floor"}));
}

// A destroyed toucher's contacts end without an exit, and a multi-segment collider's count of
// touches with it is settled all the same: the next ball to land on the joint is entered.
TEST_F(ContactTest, DestroyedToucherEndsWithoutExitAndLeavesNoCount) {
  GameObject& floor = world.CreateObject("floor");
  floor.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-3, 0}, {0, 0}, {3, 0}});
  floor.AddComponent<ContactLog>();
  GameObject& first = Ball("first", {0, 1});
  Step(50);
  world.Destroy(first);
  Step();
  GameObject& next = Ball("next", {0, 1});
  Step(50);
  EXPECT_EQ(Log(floor), (Entries{"enter first", "enter next"}));
  EXPECT_EQ(Log(next), (Entries{"enter floor"}));
}

// The same with one shape a side, whose ends skip the count: still no exit, the ground hears the
// next ball, and a ball that only leaves is told as before.
TEST_F(ContactTest, DestroyedBallOnAPlainBlockEndsWithoutExit) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  GameObject& first = Ball("first", {0, 1.2f});
  Step(30);
  world.Destroy(first);
  Step();
  GameObject& next = Ball("next", {0, 1.2f});
  Step(30);
  next.SetActive(false);
  Step();
  EXPECT_EQ(Log(ground), (Entries{"enter first", "enter next", "exit next"}));
}

// A destroyed crowd leaves Box2D over the following steps. Until it has, its one survivor and a
// ball sent in afterwards cross where it lay at full speed and meet nothing, a trigger there
// hears of nothing, and the bodies still waiting stay where they were.
TEST_F(ContactTest, DestroyedCrowdLeavesBox2DOverTheNextStepsAndMeetsNothingMeanwhile) {
  physics().SetGravity({0, 0});
  std::vector<GameObject*> crowd;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 15; ++y) crowd.push_back(&Ball(fmt::format("v{}.{}", x, y), {1.0f * x, 1.0f * y}));
  Step(3);
  // The last column leaves Box2D last: the survivor's old contacts with it are still there.
  GameObject& survivor = *crowd[19 * 15 + 7];  // at (19, 7), touching its neighbours
  for (GameObject* v : crowd)
    if (v != &survivor) world.Destroy(*v);
  Step();
  EXPECT_EQ(physics().bodyCount(), 1u);
  const b2World& box2d = physics().simulation();
  std::map<const b2Body*, b2Vec2> waiting;
  for (const b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
    if (PhysicsWorld::IsRetired(*b)) waiting[b] = b->GetPosition();
  EXPECT_GT(waiting.size(), 200u);

  GameObject& runner = Ball("runner", {-1, 7.5f}, 0.3f);  // between two rows, overlapping both
  Body(runner).SetVelocity({90, 0});
  Body(survivor).SetVelocity({-90, 0});  // along its row, through the ball it touched there
  GameObject& sensor = Ball("sensor", {10, 3}, 0.5f, true);
  int steps = 0;
  for (; box2d.GetBodyCount() > 3 && steps < 50; ++steps) {
    Step();
    for (const b2Body* b = box2d.GetBodyList(); b; b = b->GetNext()) {
      if (!PhysicsWorld::IsRetired(*b)) continue;
      ASSERT_EQ(b->GetPosition(), waiting.at(b)) << "step " << steps;
    }
    ASSERT_EQ(Body(runner).velocity(), (Vec2{90, 0})) << "step " << steps;
    ASSERT_EQ(Body(survivor).velocity(), (Vec2{-90, 0})) << "step " << steps;
  }
  EXPECT_LE(steps, 12);  // 32 a step at least, an eighth of those waiting if more
  EXPECT_GT(runner.transform().position().x, 10);
  EXPECT_EQ(Log(runner), Entries{});
  Entries met = Log(survivor);  // all before the kill
  std::sort(met.begin(), met.end());
  EXPECT_EQ(met, (Entries{"enter v18.7", "enter v19.6", "enter v19.8"}));
  EXPECT_EQ(Log(sensor), Entries{});
}

// Contacts are told to the components with a contact hook only, in their order, however many
// components come before them (past the 63 places tracked one by one too).
TEST_F(ContactTest, EveryComponentWithAHookHearsInOrderAmongMany) {
  physics().SetGravity({0, 0});
  GameObject& crowd = Ball("crowd", {0, 0});
  Ball("bomb", {0.5f, 0}, 0.5f, true);
  struct Plain : Component {};
  struct Ear : Component {
    std::vector<int>* heard = nullptr;
    int place = 0;
    void OnTriggerEnter2D(Collider2D&) override { heard->push_back(place); }
  };
  std::vector<int> heard;
  const std::vector<int> ears{3, 40, 62, 63, 64, 69};
  for (int place = static_cast<int>(crowd.components().size()); place < 70; ++place) {
    if (std::find(ears.begin(), ears.end(), place) == ears.end()) {
      crowd.AddComponent<Plain>();
      continue;
    }
    auto& ear = crowd.AddComponent<Ear>();
    ear.heard = &heard;
    ear.place = place;
  }
  Step();
  EXPECT_EQ(heard, ears);
  EXPECT_EQ(Log(crowd), (Entries{"trigger bomb"}));
}

// A bullet overlapping two viruses: the first virus to hear of it destroys the bullet and
// itself, as a virus does; nothing is told to or about the destroyed objects afterwards.
TEST_F(ContactTest, DestroyInsideHooks) {
  physics().SetGravity({0, 0});
  GameObject& bullet = Ball("bullet", {0, 0}, 0.2f, true);
  GameObject& v1 = Ball("v1", {0.5f, 0});
  GameObject& v2 = Ball("v2", {-0.5f, 0});
  int kills = 0;
  for (GameObject* v : {&v1, &v2}) {
    v->GetComponent<ContactLog>()->onContact = [&, v](GameObject& other) {
      if (other.name() != "bullet") return;
      ++kills;
      world.Destroy(other);
      world.Destroy(*v);
    };
  }
  Ref<GameObject> b(bullet), a1(v1), a2(v2);
  Step();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(b);
  EXPECT_EQ(static_cast<bool>(a1) + static_cast<bool>(a2), 1);
  Step(5);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(physics().bodyCount(), 1u);
}

TEST_F(ContactTest, ObjectDestroyedInItsHookHearsNoMore) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("ball", {0, 1.2f});
  ball.GetComponent<ContactLog>()->onContact = [&](GameObject&) { world.Destroy(ball); };
  int heardBySecond = 0;  // the ball and its components are gone once the frame ends
  ball.AddComponent<ContactLog>().onContact = [&](GameObject&) { ++heardBySecond; };
  Step(10);
  EXPECT_EQ(heardBySecond, 0);
  // Whether the ground heard the touch depends on who was told first; an exit never comes,
  // since a destroyed object's contacts end silently.
  EXPECT_LE(Log(ground).size(), 1u);
}

// The ball deactivates itself when it lands: its later components hear nothing, its body leaves
// the world once the hooks are done, the ground is told the touch began and ended, and on
// reactivation the body comes back and touches again.
TEST_F(ContactTest, DeactivateInsideHooks) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("ball", {0, 1.2f});
  ball.GetComponent<ContactLog>()->onContact = [&](GameObject&) { ball.SetActive(false); };
  auto& second = ball.AddComponent<ContactLog>();
  Step(30);
  EXPECT_EQ(Log(ball), (Entries{"enter ground"}));
  EXPECT_TRUE(second.entries.empty());
  EXPECT_EQ(Log(ground), (Entries{"enter ball", "exit ball"}));
  EXPECT_EQ(physics().bodyCount(), 1u);
  ball.GetComponent<ContactLog>()->onContact = nullptr;
  ball.transform().SetPosition({0, 0.9f});
  ball.SetActive(true);
  EXPECT_EQ(physics().bodyCount(), 2u);
  Step(10);
  EXPECT_EQ(Log(ground), (Entries{"enter ball", "exit ball", "enter ball"}));
  EXPECT_EQ(Log(ball), (Entries{"enter ground", "enter ground"}));
}

TEST_F(ContactTest, DeactivatingAToucherTellsTheOtherSideItLeft) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("ball", {0, 1.2f});
  Step(30);
  ball.SetActive(false);
  Step();
  EXPECT_EQ(Log(ground), (Entries{"enter ball", "exit ball"}));
  EXPECT_EQ(Log(ball), (Entries{"enter ground"}));
}

// Hidden and shown again before the next step, as a training target is: the ball was inactive
// when its touch ended, so it hears only the new touch.
TEST_F(ContactTest, QuickReactivationBringsNoStaleExit) {
  GameObject& ground = Block("ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("ball", {0, 1.2f});
  Step(30);
  ball.SetActive(false);
  ball.SetActive(true);
  Step(3);
  EXPECT_EQ(Log(ball), (Entries{"enter ground", "enter ground"}));
  EXPECT_EQ(Log(ground), (Entries{"enter ball", "exit ball", "enter ball"}));
}

// Many bodies created, touched, destroyed and deactivated from inside hooks at random: run
// under the address sanitizer this catches any use of a body or collider already gone.
TEST_F(ContactTest, RandomChurnInsideHooksIsSafe) {
  Random::InitState(7);
  std::vector<Ref<GameObject>> balls;
  balls.emplace_back(Block("ground", {0, -5}, {40, 1}));
  for (int i = 0; i < 60; ++i) {
    GameObject& b = Ball(fmt::format("b{}", i), {Random::Range(-5.0f, 5.0f), Random::Range(-4.0f, 4.0f)}, 0.4f,
                         i % 3 == 0);
    balls.emplace_back(b);
    b.GetComponent<ContactLog>()->onContact = [&, self = Ref<GameObject>(b)](GameObject& other) {
      int roll = Random::Range(0, 6);
      if (roll == 0) world.Destroy(other);
      if (roll == 1) other.SetActive(false);
      if (roll == 2 && self) self->GetComponent<Collider2D>()->SetTrigger(Random::Range(0, 2) == 0);
      if (roll == 3 && self) self->GetComponent<CircleCollider2D>()->SetRadius(Random::Range(0.2f, 0.6f));
    };
  }
  for (int step = 0; step < 200; ++step) {
    Step();
    for (auto& ref : balls)
      if (ref && !ref->activeSelf() && Random::Range(0, 4) == 0) ref->SetActive(true);
    size_t active = 0;
    for (auto& ref : balls) active += ref && ref->activeInHierarchy();
    ASSERT_EQ(physics().bodyCount(), active) << "step " << step;
  }
}

}  // namespace
}  // namespace engine
