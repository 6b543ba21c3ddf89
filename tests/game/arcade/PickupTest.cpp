// The pickup spawner and its table, drifting pickups, the force shield and training targets.
#include <deque>
#include <map>

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/MovimentoBonus.h"
#include "game/arcade/OrbitarEmPowerUp.h"
#include "game/arcade/RespawnerLab.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Tests pickups from their spawning to their motion, along with the shield and the orbiting
// training target. The fixture builds a spawner over ten templates that do nothing but count their
// copies, so a test can compare copies made with the spawner's own static count of pickups
// present. Random draws are checked by their frequencies and by reading single table cells, timed
// behaviour by stopping just before and just after the moment it is due.
class PickupTest : public ArcadeTest {
 protected:
  // A spawner whose ten templates only count their copies.
  SpawnerBonus& MakeSpawner(float interval) {
    // Each builder captures its own index by value; the shared spawned_ map is reached through
    // this.
    for (int i = 0; i < 10; ++i) templates_.emplace_back("PowerUp " + std::to_string(i), [this, i](GameObject& o) {
      o.SetTag("pickup");
      ++spawned_[i];
    });
    auto& spawner = world.CreateObject("spawner").AddComponent<SpawnerBonus>();
    // The spawner keeps pointers to the templates, so they must stay where they are in templates_.
    for (const engine::Prefab& p : templates_) spawner.PickUps.push_back(&p);
    spawner.MinX = -5, spawner.MaxX = 5, spawner.MinY = -3, spawner.MaxY = 3;
    spawner.TempoSpawn = interval;
    return spawner;
  }
  // Counts copies ever made, not those still present, so it does not fall when a pickup is
  // collected.
  int Total() const {
    int n = 0;
    for (auto [id, count] : spawned_) n += count;
    return n;
  }
  // A deque leaves its elements in place when it grows at the end, so pointers to them stay valid.
  std::deque<engine::Prefab> templates_;
  std::map<int, int> spawned_;
};

TEST_F(PickupTest, FourAtStartAFifthAfterTheFirstIntervalThenNoneUntilOneIsCollected) {
  MakeSpawner(1);
  Step();
  EXPECT_EQ(Total(), 4);
  EXPECT_EQ(SpawnerBonus::qtdBonus, 4);
  Run(1.05f);
  EXPECT_EQ(SpawnerBonus::qtdBonus, 5);
  // Noted rather than taken to be 5: one draw can make two copies, as table cell (79, 60) does.
  int fifth = Total();
  Run(3);
  EXPECT_EQ(Total(), fifth);
  // Only the static count drops, which is enough to make room; no object has to go.
  --SpawnerBonus::qtdBonus;  // the ship collects one
  Run(1.05f);
  EXPECT_GT(Total(), fifth);
  EXPECT_EQ(SpawnerBonus::qtdBonus, 5);
}

TEST_F(PickupTest, CheatNamesForceOneKindInAnyLetterCase) {
  struct Case { const char* name; int index; };
  for (Case c : {Case{"klift", 9}, {"Brix", 6}, {"ZEKA", 3}, {"stayAwayPal", 7}, {"quickstorm", 4}, {"BlastKing", 2},
                 {"supercharGEDwing", 5}, {"Ana", -1}}) {
    // The name is read from storage at each call, so no spawner has to be rebuilt between cases.
    // "Ana" is no cheat and gives −1.
    Chaves::name.Gravar(c.name);
    EXPECT_EQ(SpawnerBonus::IndiceDoCheat(), c.index) << c.name;
  }
  Chaves::name.Gravar("klift");
  SpawnerBonus& spawner = MakeSpawner(0.1f);
  // Lifted out of the way, or the cap would end spawning after a few copies.
  spawner.QtdMax = 1000;
  Run(2);
  EXPECT_GT(Total(), 10);
  EXPECT_EQ(spawned_[9], Total());
}

TEST_F(PickupTest, TableFrequenciesOverManySeededDraws) {
  // An interval this long keeps the timer from adding draws to those made below.
  SpawnerBonus& spawner = MakeSpawner(1000);
  spawner.QtdMax = 1 << 30;
  Step();
  // Drops the copies made at the start, so that 20000 draws are the whole sample.
  spawned_.clear();
  constexpr int kDraws = 20000;
  int before = 0, doubles = 0;
  for (int i = 0; i < kDraws; ++i) {
    spawner.Spawn();
    // Adds 1 when this draw made two copies.
    doubles += Total() - before == 2;
    before = Total();
  }
  // Copies per draw, not per copy: with 3% double draws the shares add up to about 1.03.
  auto share = [&](int id) { return static_cast<double>(spawned_[id]) / kDraws; };
  // First number below 60 and second from 60 up: 0.6 × 0.4 = 0.24.
  EXPECT_NEAR(share(2), 0.24, 0.01);
  // First number 60 to 79 and second 60 to 74: 0.2 × 0.15 = 0.03.
  EXPECT_NEAR(static_cast<double>(doubles) / kDraws, 0.03, 0.005);
  EXPECT_NEAR(share(0), 0.18, 0.01);
  EXPECT_NEAR(share(9), 0.05, 0.006);  // alone 2%, with index 5 3%
  // The 3% of double draws plus the cells from 75 up, 0.2 × 0.25 = 0.05.
  EXPECT_NEAR(share(5), 0.08, 0.007);
  EXPECT_NEAR(share(8), 0.08, 0.007);
  // The table's edges, cell by cell.
  using V = std::vector<int>;
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(59, 29), V{0});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(59, 60), V{2});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(60, 24), V{3});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(79, 59), V{9});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(79, 60), (V{9, 5}));
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(79, 75), V{5});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(80, 59), V{7});
  EXPECT_EQ(SpawnerBonus::IndicesDaTabela(99, 99), V{8});
}

TEST_F(PickupTest, APickupStopsAndChangesDirectionEvery2Seconds) {
  GameObject& pickup = world.CreateObject("pickup");
  auto& body = pickup.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  // With mass 4 a push of 600 over one step changes the speed by at most 600 × 0.02 / 4 = 3 on an
  // axis.
  body.SetMass(4);
  pickup.AddComponent<engine::CircleCollider2D>(0.4f);
  pickup.AddComponent<MovimentoBonus>();
  Step(2);
  engine::Vec2 first = body.velocity();
  EXPECT_GT(first.Length(), 0);
  EXPECT_LE(std::abs(first.x), 600 * 0.02f / 4 + 1e-4f);  // force × step / mass at most
  Step(90);  // 1.8 s: still the first push
  EXPECT_NEAR((body.velocity() - first).Length(), 0, 1e-4f);
  // Now at 104 steps, 2.08 s, just past the change due at 2 s.
  Step(12);
  EXPECT_GT((body.velocity() - first).Length(), 1e-3f);
}

TEST_F(PickupTest, ShieldRunsTwiceItsAnimationAndItsBarDrains) {
  GameObject& shield = world.CreateObject("shield");
  shield.AddComponent<engine::Animator>().AddState({"Loop", 1.5f, true, {}, ""});
  shield.AddComponent<DesativadorShield>();
  // Switched off first, because the shield takes its time from being activated; the values below
  // are read without a step in between.
  shield.SetActive(false);
  Step();
  shield.SetActive(true);
  EXPECT_FLOAT_EQ(DesativadorShield::timerOficial, 3);
  EXPECT_TRUE(DesativadorShield::isShield);
  // Ends at 2.95 s, just short of 2 × 1.5 s; the next run passes it.
  Run(2.95f);
  EXPECT_TRUE(DesativadorShield::isShield);
  Run(0.1f);
  EXPECT_FALSE(DesativadorShield::isShield);
  EXPECT_FALSE(shield.activeSelf());
}

TEST_F(PickupTest, ATargetHitByABulletVanishesAndIsBackAfter3sOnItsOrbit) {
  world.CreateObject("lab").AddComponent<RespawnerLab>();
  GameObject& hub = world.CreateObject("hub");
  hub.transform().SetPosition({1, 1});
  GameObject& target = world.CreateObject("target");
  target.transform().SetPosition({3, 1});
  auto& orbit = target.AddComponent<OrbitarEmPowerUp>();
  orbit.pontoOrbita = &hub;
  // Set so that the check below can see the target clear it.
  VelocidadeInimigos::GameOver = true;
  // Ninety frames of one degree are a quarter turn, from (3, 1) round the hub at (1, 1) to about
  // (1, 3).
  Step(90);
  EXPECT_FALSE(VelocidadeInimigos::GameOver);  // the target starts the training run
  engine::Vec2 at = target.transform().position().xy();
  EXPECT_NEAR((at - engine::Vec2{1, 1}).Length(), 2, 1e-3f);
  EXPECT_NEAR(at.y, 1 + 2 * std::sin(90 * 3.14159265f / 180), 1e-2f);  // a degree a frame, counter-clockwise

  GameObject& bullet = world.CreateObject("bullet");
  bullet.SetTag("Bullet");
  // The handler is called directly, so neither object needs to meet the other in physics; the tag
  // set above marks the collider as a bullet.
  orbit.OnTriggerEnter2D(bullet.AddComponent<engine::CircleCollider2D>());
  double hit = world.clock().time;
  Step();
  EXPECT_FALSE(target.activeSelf());
  EXPECT_EQ(world.FindByName("bullet"), nullptr);
  while (!target.activeSelf() && world.clock().time < hit + 4) Step();
  // The return is only noticed after a whole step, so the tolerance is one step of 0.02 s and a
  // little for rounding.
  EXPECT_NEAR(world.clock().time - hit, 3, 0.021);
  // Shown again where it vanished: at most the one degree of the frame that showed it.
  EXPECT_NEAR((target.transform().position().xy() - at).Length(), 0, 0.036f);
  Step(10);
  EXPECT_NEAR((target.transform().position().xy() - engine::Vec2{1, 1}).Length(), 2, 1e-3f);
  // The target is carried round the hub without being turned itself.
  EXPECT_EQ(target.transform().rotation(), 0);
}

}  // namespace
}  // namespace swarmfire::testing
