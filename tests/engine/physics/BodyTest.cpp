// Bodies: the force model, gravity and drag, MovePosition, and the transform kept in step.
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Chase.h"
#include "engine/physics/Physics3D.h"

namespace engine {
namespace {

class BodyTest : public PhysicsScene {};

struct ForceCase {
  const char* name;
  ForceMode2D mode;
  float force, mass, drag;
  float speedAfterStep;
};
// Printed by name, so the test names CTest lists stay the same from build to build.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class ForceModelTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

// A force applied once acts for one step: velocity change = force × step / mass; an impulse
// changes it by impulse / mass. Neither acts again in the next step.
TEST_P(ForceModelTest, OneOffPush) {
  const ForceCase& c = GetParam();
  GameObject& o = Ball("b", {0, 0});
  Rigidbody2D& rb = Body(o);
  rb.SetGravityScale(0);
  rb.SetMass(c.mass);
  rb.SetDrag(c.drag);
  rb.AddForce({c.force, 0}, c.mode);
  Step();
  EXPECT_NEAR(rb.velocity().x, c.speedAfterStep, 1e-5f);
  Vec2 before = rb.velocity();
  Step();
  EXPECT_NEAR(rb.velocity().x, before.x / (1 + 0.02f * c.drag), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModelTest,
    ::testing::Values(ForceCase{"ForceOnMass1", ForceMode2D::Force, 200, 1, 0, 4},
                      ForceCase{"ForceOnMass2", ForceMode2D::Force, 200, 2, 0, 2},
                      ForceCase{"ForceWithDrag", ForceMode2D::Force, 200, 1, 1, 4 / 1.02f},
                      ForceCase{"ImpulseOnMass1", ForceMode2D::Impulse, 3, 1, 0, 3},
                      ForceCase{"ImpulseOnHalfMass", ForceMode2D::Impulse, 3, 0.5f, 0, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, ForceAddedBeforeTheFirstStepActsInIt) {
  // As a bullet does when it first becomes active: the push comes from a component's Awake.
  struct Launcher : Component {
    void Awake() override { GetComponent<Rigidbody2D>()->AddForce({0, 200}); }
  };
  GameObject& o = world.CreateObject("bullet");
  o.AddComponent<Rigidbody2D>().SetGravityScale(0);
  o.AddComponent<CircleCollider2D>(0.1f);
  o.AddComponent<Launcher>();
  Step();
  EXPECT_NEAR(Body(o).velocity().y, 4, 1e-5f);
}

struct GravityCase {
  const char* name;
  Vec2 gravity;
  float scale;
  float vyAfterStep;
};
void PrintTo(const GravityCase& c, std::ostream* os) { *os << c.name; }

class GravityTest : public PhysicsScene, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityTest, ScaledGlobalGravity) {
  const GravityCase& c = GetParam();
  EXPECT_EQ(physics().gravity(), (Vec2{0, -9.81f}));
  if (c.gravity != physics().gravity()) physics().SetGravity(c.gravity);
  GameObject& o = Ball("b", {0, 0});
  Body(o).SetGravityScale(c.scale);
  Step();
  EXPECT_NEAR(Body(o).velocity().y, c.vyAfterStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityTest,
                         ::testing::Values(GravityCase{"Default", {0, -9.81f}, 1, -9.81f * 0.02f},
                                           GravityCase{"MiniGameFall", {0, -9.81f}, 3, -9.81f * 3 * 0.02f},
                                           GravityCase{"Hanging", {0, -9.81f}, 0, 0},
                                           GravityCase{"SetUpwards", {0, 5}, 1, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A body left hanging long enough to fall asleep still starts falling when its gravity scale
// or the world's gravity changes.
TEST_F(BodyTest, ABodyAtRestWakesWhenItsGravityChanges) {
  GameObject& o = Ball("b", {0, 0});
  Body(o).SetGravityScale(0);
  for (int i = 0; i < 100; ++i) Step();
  Body(o).SetGravityScale(3);
  Step();
  EXPECT_NEAR(Body(o).velocity().y, -9.81f * 3 * 0.02f, 1e-5f);
  Body(o).SetGravityScale(0);
  Body(o).SetVelocity({0, 0});
  for (int i = 0; i < 100; ++i) Step();
  Body(o).SetGravityScale(1);
  physics().SetGravity({0, 0});
  for (int i = 0; i < 100; ++i) Step();
  physics().SetGravity({5, 0});
  Step();
  EXPECT_NEAR(Body(o).velocity().x, 0.1f, 1e-5f);
}

// Moves `speed` units per second towards a target point every physics step, as a virus does.
class Homing : public Component {
 public:
  Vec2 target;
  float speed = 3;
  bool moving = true;
  Vec2 expected;  // where this step's move should land in free space
  void FixedUpdate() override {
    if (!moving) return;
    Rigidbody2D& rb = *GetComponent<Rigidbody2D>();
    Vec2 p = transform().position().xy();
    Vec2 d = target - p;
    Vec2 dir = d.Length() > 0.00001f ? d / d.Length() : Vec2{};
    expected = p + dir * (0.02f * speed);
    rb.MovePosition(expected);
  }
};

TEST_F(BodyTest, MovePositionIsStoppedByAWall) {
  GameObject& wall = world.CreateObject("direita");
  wall.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{3, -5}, {3, 5}});
  GameObject& ball = Ball("ball", {0, 0});
  auto& homing = ball.AddComponent<Homing>();
  homing.target = {10, 0};
  homing.speed = 5;
  Step(100);
  Vec3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 2.5f, 0.02f);  // resting against the wall, not through it
  EXPECT_NEAR(p.y, 0, 0.02f);     // gravity does not pull a moving body off its line
  EXPECT_EQ(Log(ball), (Entries{"enter direita"}));
}

// Viruses re-aimed at a moving ship every step land exactly where their move said, keep no
// velocity of their own, and stand still the moment they stop moving.
TEST_F(BodyTest, HomingBodiesKeepNoDrift) {
  GameObject& ship = world.CreateObject("ship");
  std::vector<Homing*> viruses;
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 0.785f;
    GameObject& v = Ball(fmt::format("v{}", i), {8 * std::cos(a), 8 * std::sin(a)}, 0.3f);
    Body(v).SetGravityScale(0);
    Body(v).SetDrag(2);
    viruses.push_back(&v.AddComponent<Homing>());
  }
  for (int step = 0; step < 60; ++step) {
    Vec2 shipAt{std::sin(0.05f * step), std::cos(0.03f * step)};
    ship.transform().SetPosition(shipAt);
    for (Homing* h : viruses) h->target = shipAt;
    Step();
    for (Homing* h : viruses) {
      Vec2 p = h->transform().position().xy();
      ASSERT_NEAR(p.x, h->expected.x, 1e-5f) << h->gameObject().name() << " step " << step;
      ASSERT_NEAR(p.y, h->expected.y, 1e-5f) << h->gameObject().name() << " step " << step;
      ASSERT_EQ(h->GetComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
    }
  }
  std::vector<Vec2> stoppedAt;
  for (Homing* h : viruses) {
    h->moving = false;
    stoppedAt.push_back(h->transform().position().xy());
  }
  Step(50);
  for (size_t i = 0; i < viruses.size(); ++i) EXPECT_EQ(viruses[i]->transform().position().xy(), stoppedAt[i]);
}

class ReorderTest : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

// Moving bodies land on their targets and every transform shows its own body while others
// leave and rejoin the simulation between steps (which reorders the bodies it tracks), pulled
// or not, with all of them at the top of the hierarchy or some in it.
TEST_P(ReorderTest, HomingBodiesLandOnTargetWhileOthersLeaveAndRejoin) {
  const bool nested = GetParam();
  std::vector<Homing*> homing;
  for (int i = 0; i < 10; ++i) {
    GameObject& v = Ball(fmt::format("v{}", i), {3.0f * static_cast<float>(i), 0}, 0.3f);
    if (i % 2 == 0) Body(v).SetGravityScale(0);
    auto& h = v.AddComponent<Homing>();
    h.target = {3.0f * static_cast<float>(i), 100};
    homing.push_back(&h);
  }
  if (nested) {
    GameObject& cluster = world.CreateObject("cluster");
    cluster.transform().SetPosition({0.5f, 0.5f});
    homing[0]->transform().SetParent(&cluster.transform());
    world.CreateObject("badge", &homing[1]->transform());
  }
  std::vector<GameObject*> bystanders;
  for (int i = 0; i < 6; ++i) {
    GameObject& b = Ball(fmt::format("b{}", i), {3.0f * static_cast<float>(i), -20}, 0.3f);
    Body(b).SetGravityScale(0);
    Body(b).SetVelocity({0, -1});
    bystanders.push_back(&b);
  }
  for (int step = 0; step < 30; ++step) {
    // The rejoining virus goes last among the tracked bodies; a leaving bystander's place is
    // then taken by it.
    GameObject& v = homing[static_cast<size_t>(step) % homing.size()]->gameObject();
    v.SetActive(false);
    v.SetActive(true);
    if (step == 20) {
      world.Destroy(*bystanders[1]);
      bystanders.erase(bystanders.begin() + 1);
    }
    GameObject& b = *bystanders[static_cast<size_t>(step) % bystanders.size()];
    b.SetActive(!b.activeSelf());
    Step();
    for (Homing* h : homing) {
      Vec2 p = h->transform().position().xy();
      ASSERT_NEAR(p.x, h->expected.x, 1e-5f) << h->gameObject().name() << " step " << step;
      ASSERT_NEAR(p.y, h->expected.y, 1e-5f) << h->gameObject().name() << " step " << step;
      ASSERT_EQ(Body(h->gameObject()).velocity(), (Vec2{0, 0})) << h->gameObject().name() << " step " << step;
    }
    for (GameObject* o : bystanders)
      ASSERT_EQ(o->transform().position().xy(), Body(*o).position()) << o->name() << " step " << step;
  }
  if (nested) {
    EXPECT_EQ(homing[1]->transform().GetChild(0)->position(), homing[1]->transform().position());
  }
}
INSTANTIATE_TEST_SUITE_P(Hierarchy, ReorderTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Nested" : "TopLevel"); });

// Bodies on one chase land each step where the chase's own step from their transform says,
// pulled or not, keeping no velocity of their own. A MovePosition call of the step wins; a body
// leaving the world and rejoining is still on the chase. Without a target they hold their
// place; with the chase off, or the body taken off it, they keep their own motion.
TEST_F(BodyTest, ChasersLandOnTheChaseStepUntilItStopsOrAMoveSaysOtherwise) {
  auto chase = std::make_shared<Chase>();
  chase->on = chase->toTarget = true;
  chase->target = {0, 10, 0};
  chase->speed = 5;
  std::vector<GameObject*> chasers;
  for (int i = 0; i < 3; ++i) {
    GameObject& v = Ball(fmt::format("v{}", i), {4.0f * static_cast<float>(i) - 4, 0}, 0.3f, true);
    if (i != 2) Body(v).SetGravityScale(0);
    Body(v).SetChase(chase);
    chasers.push_back(&v);
  }
  auto stepAndCheck = [&](const std::vector<Vec2>& want, const char* what) {
    Step();
    for (size_t i = 0; i < chasers.size(); ++i) {
      Vec2 p = chasers[i]->transform().position().xy();
      EXPECT_NEAR(p.x, want[i].x, 1e-5f) << what << " " << i;
      EXPECT_NEAR(p.y, want[i].y, 1e-5f) << what << " " << i;
    }
  };
  auto chaseSteps = [&] {
    std::vector<Vec2> want;
    for (GameObject* v : chasers) want.push_back(ChaseStep(*chase, v->transform().position(), 0.02f));
    return want;
  };
  for (int step = 0; step < 3; ++step) stepAndCheck(chaseSteps(), "chasing");
  for (GameObject* v : chasers) EXPECT_EQ(Body(*v).velocity(), (Vec2{0, 0})) << v->name();

  std::vector<Vec2> want = chaseSteps();
  want[0] = {-4, -1};
  Body(*chasers[0]).MovePosition(want[0]);
  chasers[1]->SetActive(false);
  chasers[1]->SetActive(true);
  stepAndCheck(want, "a move of the step, a rejoined body");

  chase->toTarget = false;
  want = chaseSteps();
  stepAndCheck(want, "no target");
  EXPECT_EQ(want[0], (Vec2{-4, -1}));

  chase->on = chase->toTarget = true;
  Body(*chasers[0]).SetChase(nullptr);
  Body(*chasers[0]).SetVelocity({1, 0});
  want = chaseSteps();
  want[0] = {-4 + 0.02f, -1};
  stepAndCheck(want, "taken off");

  chase->on = false;
  Body(*chasers[1]).SetVelocity({0, -1});
  float wasAt = chasers[2]->transform().position().y;
  Step();
  EXPECT_NEAR(chasers[0]->transform().position().x, want[0].x + 0.02f, 1e-5f);
  EXPECT_NEAR(chasers[1]->transform().position().y, want[1].y - 0.02f, 1e-5f);
  EXPECT_LT(chasers[2]->transform().position().y, wasAt);  // its gravity is its own again
}

struct PullCase {
  const char* name;
  float gravityBefore, gravityAfter, dragAfter;
  float fallSpeedAfter;  // in the step after the move
};
void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class PullChangeTest : public PhysicsScene, public ::testing::WithParamInterface<PullCase> {};

// Gravity or drag changed between a MovePosition and its step: the move still lands on its
// target and the body's own velocity is back, and the new values act from the next step on.
TEST_P(PullChangeTest, MoveLandsAndTheNewPullActsAfter) {
  const PullCase& c = GetParam();
  GameObject& ball = Ball("ball", {0, 0});
  Rigidbody2D& rb = Body(ball);
  rb.SetGravityScale(c.gravityBefore);
  rb.MovePosition({1, 0});
  rb.SetGravityScale(c.gravityAfter);
  rb.SetDrag(c.dragAfter);
  Step();
  EXPECT_NEAR(ball.transform().position().x, 1, 1e-6f);
  EXPECT_NEAR(ball.transform().position().y, 0, 1e-6f);
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
  Step();
  EXPECT_NEAR(rb.velocity().y, -c.fallSpeedAfter, 1e-5f);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PullChangeTest,
    ::testing::Values(PullCase{"GravityTurnedOn", 0, 1, 0, 9.81f * 0.02f},
                      PullCase{"GravityTurnedOff", 1, 0, 0, 0},
                      PullCase{"DragTurnedOn", 0, 0, 5, 0},
                      PullCase{"DragAddedToGravity", 0, 1, 5, 9.81f * 0.02f / (1 + 0.02f * 5)}),
    [](const auto& info) { return std::string(info.param.name); });

// The ship is moved by its transform every frame and stops pushing into a wall while it
// touches it, from the wall's contact enter and exit.
class Steering : public Component {
 public:
  float h = 1;
  bool touchingRight = false;
  void Update() override {
    GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    float x = touchingRight && h > 0 ? 0 : h;
    Vec3 p = transform().position();
    transform().SetPosition({p.x + x * 5 * Time::deltaTime(), p.y, p.z});
  }
  void OnCollisionEnter2D(Collision2D& c) override { touchingRight |= c.gameObject().CompareTag("direita"); }
  void OnCollisionExit2D(Collision2D& c) override { touchingRight &= !c.gameObject().CompareTag("direita"); }
};

TEST_F(BodyTest, ShipMovedByItsTransformStopsAtTheWall) {
  GameObject& wall = world.CreateObject("wall");
  wall.SetTag("direita");
  wall.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{3, -5}, {3, 5}});
  GameObject& ship = Ball("ship", {0, 0});
  Body(ship).SetGravityScale(0);
  auto& steering = ship.AddComponent<Steering>();
  Step(100);
  EXPECT_TRUE(steering.touchingRight);
  EXPECT_NEAR(ship.transform().position().x, 2.5f, 0.1f);
  steering.h = -1;
  Step(10);
  EXPECT_FALSE(steering.touchingRight);
  EXPECT_LT(ship.transform().position().x, 2.0f);
}

TEST_F(BodyTest, KinematicMovePositionPassesWallsAndTakesNoGravity) {
  Block("wall", {2, 0}, {0.2f, 10});
  GameObject& ball = Ball("ball", {0, 0});
  Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
  ball.AddComponent<Homing>().target = {10, 0};
  Step(50);
  EXPECT_NEAR(ball.transform().position().x, 3, 1e-4f);
  EXPECT_EQ(ball.transform().position().y, 0);
}

TEST_F(BodyTest, TransformAndBodyStayInStep) {
  GameObject& ball = Ball("ball", {1, 2});
  ball.transform().SetLocalPosition({1, 2, 5});
  Rigidbody2D& rb = Body(ball);
  // Game code moves and turns the object: the body follows at the next step.
  ball.transform().SetPosition({-3, 4, 5});
  ball.transform().SetRotation(90);
  Step();
  EXPECT_NEAR(rb.position().x, -3, 1e-6f);
  EXPECT_NEAR(rb.position().y, 4 - 9.81f * 0.02f * 0.02f, 1e-5f);
  // The body falls: the transform shows it and keeps its own depth and the rotation it was given.
  Step(10);
  Vec3 p = ball.transform().position();
  EXPECT_EQ(p.xy(), rb.position());
  EXPECT_EQ(p.z, 5);
  EXPECT_EQ(ball.transform().rotation(), 90);
}

TEST_F(BodyTest, ChildColliderFollowsItsMovingParent) {
  GameObject& parent = world.CreateObject("pickup");
  GameObject& child = world.CreateObject("area", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  child.AddComponent<CircleCollider2D>(0.5f).SetTrigger(true);
  child.AddComponent<ContactLog>();
  GameObject& ball = Ball("ball", {6, 0});
  Body(ball).SetGravityScale(0);
  Step();
  parent.transform().SetPosition({5, 0});  // the area is now around (6, 0)
  Step(3);
  EXPECT_EQ(Log(child), (Entries{"trigger ball"}));
}

TEST_F(BodyTest, DeactivationTakesTheBodyOutAndReactivationReturnsIt) {
  GameObject& ball = Ball("ball", {0, 0});
  Rigidbody2D& rb = Body(ball);
  rb.SetGravityScale(0);
  rb.SetVelocity({1, 0});
  Step();
  EXPECT_EQ(physics().bodyCount(), 1u);
  ball.SetActive(false);
  EXPECT_EQ(physics().bodyCount(), 0u);
  Vec3 p = ball.transform().position();
  Step(10);
  EXPECT_EQ(ball.transform().position(), p);
  ball.SetActive(true);
  EXPECT_EQ(physics().bodyCount(), 1u);
  Step();
  EXPECT_NEAR(ball.transform().position().x, p.x + 0.02f, 1e-6f);
}

// Switching off only the ball's collider drops its shape from the body: the ball falls through
// the ground with its mass unchanged; switched on again, it lands on the next floor.
TEST_F(BodyTest, DisabledColliderLeavesTheBody) {
  Block("ground", {0, 0}, {10, 1});
  Block("cellar", {0, -5}, {10, 1});
  GameObject& ball = Ball("ball", {0, 1});
  Step(30);
  EXPECT_NEAR(ball.transform().position().y, 1, 0.02f);
  ball.GetComponent<Collider2D>()->SetEnabled(false);
  Body(ball).AddForce({0, -100});
  Step();
  EXPECT_NEAR(Body(ball).velocity().y, -2 - 9.81f * 0.02f, 1e-4f);
  Step(30);
  EXPECT_LT(ball.transform().position().y, -1.5f);
  ball.GetComponent<Collider2D>()->SetEnabled(true);
  Step(60);
  EXPECT_NEAR(ball.transform().position().y, -4, 0.02f);
}

TEST_F(BodyTest, EdgePointsChangedAtRunTime) {
  GameObject& floor = world.CreateObject("floor");
  auto& edge = floor.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {5, 0}});
  GameObject& ball = Ball("ball", {0, 1});
  Step(50);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  edge.SetPoints({{-5, -2}, {5, -2}});
  Step(50);
  EXPECT_NEAR(ball.transform().position().y, -1.5f, 0.02f);
}

TEST_F(BodyTest, ColliderAddedBeforeItsBodyJoinsIt) {
  GameObject& o = world.CreateObject("late");
  o.AddComponent<CircleCollider2D>(0.5f);
  EXPECT_EQ(physics().bodyCount(), 1u);  // static until a body comes
  o.AddComponent<Rigidbody2D>();
  EXPECT_EQ(physics().bodyCount(), 1u);
  Step();
  EXPECT_LT(o.transform().position().y, 0);  // it falls
}

TEST_F(BodyTest, BoundsOfARotatedOffsetCircle) {
  GameObject& o = world.CreateObject("c");
  o.transform().SetPosition({1, 2, 3});
  o.transform().SetRotation(90);
  auto& c = o.AddComponent<CircleCollider2D>(0.25f);
  c.SetOffset({1, 0});
  Bounds b = c.bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 3, 1e-5f);
  EXPECT_EQ(b.center.z, 3);
  EXPECT_NEAR(b.extents.x, 0.25f, 1e-6f);
  EXPECT_NEAR(b.extents.y, 0.25f, 1e-6f);
  EXPECT_EQ(b.extents.z, 0);
}

TEST_F(BodyTest, RayInTheThreeDimensionalWorldHitsNothing) {
  Block("wall", {0, 0}, {10, 10});
  RaycastHit hit;
  hit.distance = 7;
  EXPECT_FALSE(Physics3D::Raycast({-20, 0, 0}, {1, 0, 0}, hit, 100));
  EXPECT_EQ(hit.distance, 7);
}

}  // namespace
}  // namespace engine
