// One physics step of the arena at full swarm: N homing circles (radius 0.3) chasing a moving
// point inside the four walls of a 32 × 18 arena, with 200 fast trigger bullets crossing it.
// The same scene runs on our layer (components, MovePosition, contact hooks) and on bare Box2D
// in the same process; the table at the end gives µs per step and our cost over bare Box2D.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vec2;

constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 16, kHalfHeight = 9;
constexpr float kCircleRadius = 0.3f, kBulletRadius = 0.1f;
constexpr float kHomingSpeed = 3, kBulletSpeed = 25;
constexpr int kBullets = 200;
constexpr uint16_t kBulletCategory = 0x0002;
// Clearing the bullets' own bit gives 0xFFFD, so bullets pass through each other but still meet
// circles and walls. Both scenes use the same filter, which keeps their contact work comparable.
constexpr uint16_t kBulletMask = 0xFFFF & ~kBulletCategory;
// Bullets leave the arena through a wall and come back in through the opposite one.
constexpr float kWrapX = kHalfWidth + 0.2f, kWrapY = kHalfHeight + 0.2f;
// Steps run before timing starts, so that the circles have begun to crowd together around the
// target.
constexpr int kWarmupSteps = 100;
constexpr int kTimedSteps = 150;
constexpr int kRepetitions = 7;

// Depends on the step number alone, so both scenes chase the same path whatever the machine's
// speed. Step 100 is t = 2 s, which gives about (9.85, 4.04).
Vec2 TargetAt(int step) {
  float t = static_cast<float>(step) * kStep;
  return {10 * std::sin(0.7f * t), 5 * std::sin(1.1f * t)};
}

// Unit direction towards the target, or zero when the two points nearly coincide, which avoids
// dividing by a length of about zero.
Vec2 Homing(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float l = d.Length();
  return l > 0.00001f ? d / l : Vec2{};
}

bool Wrap(Vec2& p) {
  bool wrapped = false;
  if (std::fabs(p.x) > kWrapX) p.x -= std::copysign(2 * kWrapX, p.x), wrapped = true;
  if (std::fabs(p.y) > kWrapY) p.y -= std::copysign(2 * kWrapY, p.y), wrapped = true;
  return wrapped;
}

struct Layout {
  std::vector<Vec2> circles;
  std::vector<std::pair<Vec2, Vec2>> bullets;  // position, velocity
  explicit Layout(int circleCount) {
    // The fixed seed gives both scenes, and every repetition, the same start. The draws share one
    // generator, so changing their order or number changes all positions after them.
    engine::Random::InitState(20240601);
    for (int i = 0; i < circleCount; ++i)
      circles.push_back({engine::Random::Range(-kHalfWidth + 0.5f, kHalfWidth - 0.5f),
                         engine::Random::Range(-kHalfHeight + 0.5f, kHalfHeight - 0.5f)});
    for (int i = 0; i < kBullets; ++i) {
      float a = engine::Random::Range(0.0f, 6.2831853f);
      bullets.push_back({{engine::Random::Range(-kHalfWidth, kHalfWidth), engine::Random::Range(-kHalfHeight, kHalfHeight)},
                         {kBulletSpeed * std::cos(a), kBulletSpeed * std::sin(a)}});
    }
  }
};

// Runs anticlockwise from the lower left. Wall i joins corner i to corner (i + 1) % 4, so wall 3
// closes the loop back to corner 0. The wall names in OurScene follow the same order.
const Vec2 kCorners[4] = {{-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight},
                          {-kHalfWidth, kHalfHeight}};

// ---- bare Box2D ------------------------------------------------------------------------------

class BareScene final : public b2ContactListener {
 public:
  explicit BareScene(const Layout& layout) : world_({0, -9.81f}) {
    // The world keeps a pointer to this scene, so the scene has to stay at one address while it is
    // being stepped.
    world_.SetContactListener(this);
    // A default body definition is static and placed at the origin, so the edge's coordinates are
    // world coordinates.
    b2BodyDef wallDef;
    for (int i = 0; i < 4; ++i) {
      b2Body* wall = world_.CreateBody(&wallDef);
      b2EdgeShape edge;
      Vec2 a = kCorners[i], b = kCorners[(i + 1) % 4];
      edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
      wall->CreateFixture(&edge, 0);
    }
    for (Vec2 p : layout.circles) circles_.push_back(Create(p, {0, 0}, kCircleRadius, false));
    for (auto [p, v] : layout.bullets) bullets_.push_back(Create(p, v, kBulletRadius, true));
  }

  // Mirrors what the components in OurScene do: steer the circles, wrap the bullets, then advance
  // the world. A change to one scene's work needs the same change in the other, or the ratio stops
  // being a fair comparison.
  void Step() {
    Vec2 target = TargetAt(step_++);
    for (b2Body* b : circles_) {
      b2Vec2 p = b->GetPosition();
      Vec2 dir = Homing({p.x, p.y}, target);
      // Replaces the velocity outright, so whatever the last step's collisions did to it is
      // dropped and each circle heads for the target again at full speed.
      b->SetLinearVelocity({dir.x * kHomingSpeed, dir.y * kHomingSpeed});
    }
    for (b2Body* b : bullets_) {
      b2Vec2 q = b->GetPosition();
      Vec2 p{q.x, q.y};
      // Moves a bullet only when it has left the arena, since SetTransform also updates the broad
      // phase. The velocity is kept, so the bullet flies on in the same direction.
      if (Wrap(p)) b->SetTransform({p.x, p.y}, b->GetAngle());
    }
    world_.Step(kStep, 8, 3);
  }
  long hits() const { return hits_; }

 private:
  b2Body* Create(Vec2 p, Vec2 v, float radius, bool bullet) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.linearVelocity = {v.x, v.y};
    // The world has gravity, but no circle or bullet feels it; OurScene sets the same scale.
    def.gravityScale = 0;
    b2Body* body = world_.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;
    fd.friction = 0.4f;
    // A sensor reports contacts but gets no collision response, so bullets fly through circles and
    // walls.
    fd.isSensor = bullet;
    if (bullet) {
      fd.filter.categoryBits = kBulletCategory;
      fd.filter.maskBits = kBulletMask;
    }
    body->CreateFixture(&fd);
    b2MassData mass;
    body->GetMassData(&mass);
    // Scales the inertia to a mass of 1 and keeps the shape's proportions. A circle of radius 0.3
    // starts with a mass of about 0.283; dividing its inertia by that leaves r² / 2 = 0.045. The
    // division must come before the mass is overwritten.
    mass.I /= mass.mass;
    mass.mass = 1;
    body->SetMassData(&mass);
    return body;
  }
  // Box2D calls this from inside world_.Step(). It counts the start of each contact that involves
  // a bullet, with walls as well as circles.
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++hits_;
  }

  b2World world_;
  // The world owns these bodies; the pointers stay valid because nothing here destroys one.
  std::vector<b2Body*> circles_, bullets_;
  int step_ = 0;
  long hits_ = 0;
};

// ---- our layer -------------------------------------------------------------------------------

class Target : public engine::Component {
 public:
  // Starts at 0 and goes up after use, like BareScene's step_, so both targets follow the same
  // positions.
  int step = 0;
  void FixedUpdate() override { transform().SetPosition(TargetAt(step++)); }
};

class Chaser : public engine::Component {
 public:
  explicit Chaser(engine::Transform& target) : target_(target) {}
  // Looked up once, not on every step. The object must have its Rigidbody2D by the time this runs.
  void Awake() override { body_ = GetComponent<engine::Rigidbody2D>(); }
  void FixedUpdate() override {
    Vec2 p = transform().position().xy();
    // Asks for a move of 0.02 * 3 = 0.06 units, the distance a bare circle covers in one step at
    // its homing speed.
    body_->MovePosition(p + Homing(p, target_.position().xy()) * (kStep * kHomingSpeed));
  }

 private:
  engine::Transform& target_;
  engine::Rigidbody2D* body_ = nullptr;
};

class Bullet : public engine::Component {
 public:
  // All bullets add to the one counter owned by the scene.
  explicit Bullet(long& hits) : hits_(hits) {}
  void FixedUpdate() override {
    Vec2 p = transform().position().xy();
    if (Wrap(p)) transform().SetPosition(p);
  }
  void OnTriggerEnter2D(engine::Collider2D&) override { ++hits_; }

 private:
  long& hits_;
};

class OurScene {
 public:
  explicit OurScene(const Layout& layout) {
    for (int i = 0; i < 4; ++i) {
      static const char* const kTags[4] = {"baixo", "direita", "cima", "esquerda"};
      engine::GameObject& wall = world_.CreateObject(kTags[i]);
      wall.SetTag(kTags[i]);
      wall.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{kCorners[i], kCorners[(i + 1) % 4]});
    }
    engine::GameObject& target = world_.CreateObject("ship");
    target.AddComponent<Target>();
    for (Vec2 p : layout.circles) {
      engine::GameObject& o = world_.CreateObject("virus");
      o.SetTag("Inimigo");
      o.transform().SetPosition(p);
      o.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
      o.AddComponent<engine::CircleCollider2D>(kCircleRadius);
      o.AddComponent<Chaser>(target.transform());
    }
    for (auto [p, v] : layout.bullets) {
      engine::GameObject& o = world_.CreateObject("bullet");
      o.SetTag("Bullet");
      o.transform().SetPosition(p);
      auto& body = o.AddComponent<engine::Rigidbody2D>();
      body.SetGravityScale(0);
      body.SetVelocity(v);
      auto& collider = o.AddComponent<engine::CircleCollider2D>(kBulletRadius);
      collider.SetTrigger(true);
      collider.SetCategory(kBulletCategory);
      collider.SetMask(kBulletMask);
      o.AddComponent<Bullet>(hits_);
    }
  }
  void Step() { world_.Frame(kStep); }
  long hits() const { return hits_; }

 private:
  // Declared before world_ so that it is destroyed after it: the bullets inside the world hold a
  // reference to this counter.
  long hits_ = 0;
  engine::World world_;
};

// Works with any scene that can be built from a Layout and has Step() and hits(). Building and
// warming up happen before the timed loop, so neither is measured.
template <class Scene>
void StepScene(benchmark::State& state, int circles) {
  Layout layout(circles);
  Scene scene(layout);
  for (int i = 0; i < kWarmupSteps; ++i) scene.Step();
  for (auto _ : state) scene.Step();
  // Includes the warm-up hits, so with these settings it covers 100 + 150 steps. Comparing it
  // between the layers shows whether both scenes do similar contact work.
  state.counters["trigger_hits"] = static_cast<double>(scene.hits());
}

// Keeps the median and minimum of every case for the comparison table. CPU time: the machine
// may be shared, and both layers are single-threaded.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, std::map<std::string, double>> stats;  // case → statistic → µs

  void ReportRuns(const std::vector<Run>& runs) override {
    // Calls the base first so that the normal console output still appears.
    ConsoleReporter::ReportRuns(runs);
    // Keeps the aggregate rows, such as median and min, and skips single repetitions. The times
    // come in the unit set on the benchmark, which main() makes microseconds.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate) stats[r.run_name.function_name][r.aggregate_name] = r.GetAdjustedCPUTime();
  }
};

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);
  const int sizes[] = {150, 1000};
  for (int n : sizes) {
    for (const char* layer : {"bare", "ours"}) {
      std::string name = std::string(layer) + "/" + std::to_string(n) + "_circles";
      auto* b = std::string(layer) == "bare"
                    ? benchmark::RegisterBenchmark(name.c_str(), StepScene<BareScene>, n)
                    : benchmark::RegisterBenchmark(name.c_str(), StepScene<OurScene>, n);
      b->Unit(benchmark::kMicrosecond)
          ->Iterations(kTimedSteps)
          ->Repetitions(kRepetitions)
          ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
          ->ReportAggregatesOnly(true);
    }
  }
  // Repetitions of the two layers take turns, so a change in machine load hits both alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Goes right after the program name, so the same flag given by the user comes later and wins.
  // The string must outlive args, which points into it.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-22s %14s %14s %14s %14s %8s %8s\n", "CPU µs per step", "bare median", "bare min", "ours median",
              "ours min", "ratio", "ratio min");
  for (int n : sizes) {
    auto& bare = reporter.stats["bare/" + std::to_string(n) + "_circles"];
    auto& ours = reporter.stats["ours/" + std::to_string(n) + "_circles"];
    // Looking up a missing case creates an empty entry. That happens when a filter on the command
    // line leaves one layer out, and the row is then skipped.
    if (bare.empty() || ours.empty()) continue;
    // The ratios divide our time by the bare one: 120 µs against 100 µs prints 1.200.
    std::printf("%-22s %14.1f %14.1f %14.1f %14.1f %8.3f %8.3f\n",
                (std::to_string(n) + " + " + std::to_string(kBullets) + " bullets").c_str(), bare["median"], bare["min"],
                ours["median"], ours["min"], ours["median"] / bare["median"], ours["min"] / bare["min"]);
  }
  benchmark::Shutdown();
  return 0;
}
