// Speed ramp, spawner, cluster release, virus movement and death.
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/AtivarAglomerado.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/ScriptInimigo.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;
using engine::Prefab;

// Runs the enemy components in the fixture's world and compares positions, counts and scores with
// values worked out from the 0.02 s step. A component is added, a Step starts it, and from then on
// it moves on by stepping or by a direct call to one of its methods. The enemy count, the
// game-over flag and the score are static, and the tutorial key is stored, so tests set them by
// hand and they outlast a single component. Viruses move only through the ramp's steps, so tests
// that need movement create a ramp and a ship first.
TEST_F(ArcadeTest, SpeedRampClimbsFiftyNineFloatStepsToItsCap) {
  auto& ramp = world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  Step();
  EXPECT_EQ(ramp.veloGlobalInimigos, 3.0f);
  // Starts at 1 because the Step above has already taken 0.02 s off the countdown.
  int steps = 1;
  while (ramp.veloGlobalInimigos == 3.0f) ++steps, Step();
  // In 32-bit floats, 10 − 500 × 0.02 lands just below 0: the 500th step raises the speed.
  EXPECT_EQ(steps, 500);
  EXPECT_FLOAT_EQ(ramp.veloGlobalInimigos, 3.05f);
  // Starts at 1 for the raise the wait above ended on, so the 200 calls below may add only 58: 3.0
  // + 59 × 0.05 = 5.95.
  int raised = 1;
  for (int i = 0; i < 200; ++i) {
    float before = ramp.veloGlobalInimigos;
    // Called directly, since waiting out the countdown would take some 500 steps for each raise.
    ramp.AumentarVelo();
    raised += ramp.veloGlobalInimigos != before;
  }
  EXPECT_EQ(raised, 59);
  EXPECT_NEAR(ramp.veloGlobalInimigos, 5.95f, 1e-5f);
  EXPECT_LE(ramp.veloGlobalInimigos, ramp.VeloMax);
}

TEST_F(ArcadeTest, LowSpeedCapKeepsTheStartSpeed) {
  auto& ramp = world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  // Below the first raised speed of 3.05, so not even one raise fits under it. 2000 steps are 40
  // s, time enough for the countdown to end.
  ramp.VeloMax = 3.04f;
  Step(2000);
  EXPECT_EQ(ramp.veloGlobalInimigos, 3.0f);
}

// A cluster of `n` members whose viruses count themselves when released.
Prefab MakeCluster(int n) {
  // Captures n by value: the builder runs at Instantiate, after MakeCluster has returned.
  return Prefab("cluster", [n](GameObject& root) {
    auto& release = root.AddComponent<AtivarAglomerado>();
    for (int i = 0; i < n; ++i) {
      GameObject& v = root.world().CreateObject("member " + std::to_string(i), &root.transform());
      v.transform().SetLocalPosition({static_cast<float>(i), 0});
      auto& mover = v.AddComponent<ScriptInimigo>();
      // A member starts unable to walk and with a trigger collider; the release test checks that
      // both have been turned round.
      mover.podeAndar = false;
      auto& collider = v.AddComponent<engine::CircleCollider2D>(0.3f);
      collider.SetTrigger(true);
      mover.circleCollider2D = &collider;
      // Members are listed in index order, which is the order the release follows.
      release.Viruses.emplace_back(&mover);
    }
  });
}

TEST_F(ArcadeTest, ClusterReleasesMembersOneByOneThenAllMoveAtOnce) {
  Prefab cluster = MakeCluster(3);
  GameObject& root = world.Instantiate(cluster, engine::Vec3{5, 5});
  // The references are taken while the members are still children: release detaches them and the
  // root then removes itself, so they could not be reached through it later.
  std::vector<engine::Ref<GameObject>> members;
  for (auto* child : root.transform().children()) members.emplace_back(&child->gameObject());
  std::vector<double> releasedAt(3, -1);
  while (world.clock().time < 1.0) {
    // Frames of 1/60 s do not line up with the release times, so a release may be seen up to one
    // frame late; the tolerance below allows for that.
    world.Frame(1.0 / 60);
    for (size_t i = 0; i < 3; ++i)
      if (releasedAt[i] < 0 && members[i]->activeInHierarchy()) releasedAt[i] = world.clock().time;
  }
  // Expected at 0.3, 0.45 and 0.6 s.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(releasedAt[i], 0.3 + 0.15 * static_cast<double>(i), 1.0 / 60 + 1e-6) << i;
  EXPECT_EQ(SpawnerInimigos::qtdInimigos, 3);
  for (auto& m : members) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->transform().parent(), nullptr);
    EXPECT_TRUE(m->GetComponent<ScriptInimigo>()->podeAndar);
    EXPECT_FALSE(m->GetComponent<engine::CircleCollider2D>()->isTrigger());
  }
  // Detaching keeps the world position: root at x = 5 plus local x = 2 gives 7. This world has no
  // ramp, so the virus has not walked since.
  EXPECT_NEAR(members[2]->transform().position().x, 7, 1e-5);
  EXPECT_EQ(world.FindByName("cluster"), nullptr);  // the root removed itself
}

TEST_F(ArcadeTest, RunEndStopsTheReleaseAndDropsUnreleasedMembersUncounted) {
  Prefab cluster = MakeCluster(4);
  world.Instantiate(cluster);
  // Releases fall at 0.3 and 0.45 s; the third would come at 0.6 s, after the run has ended.
  Run(0.5f);  // members 0 and 1 are out
  VelocidadeInimigos::GameOver = true;
  Run(0.5f);
  EXPECT_EQ(world.FindByName("cluster"), nullptr);
  EXPECT_NE(world.FindByName("member 1"), nullptr);
  EXPECT_EQ(world.FindByName("member 2", true), nullptr);
  // Members are counted as they are released, so the two dropped with the cluster never enter the
  // count.
  EXPECT_EQ(SpawnerInimigos::qtdInimigos, 2);
}

class SpawnerTest : public ArcadeTest {
 protected:
  SpawnerInimigos& MakeSpawner(float interval) {
    auto& s = world.CreateObject("spawner").AddComponent<SpawnerInimigos>();
    s.Aglomerados = {&cluster_};
    s.TempoSpawn = interval;
    return s;
  }
  int Clusters() const { return spawned_; }
  int spawned_ = 0;
  // The builder adds no viruses and only counts its calls, so the tests control the live enemy
  // count themselves.
  Prefab cluster_{"cluster", [this](GameObject&) { ++spawned_; }};
};

TEST_F(SpawnerTest, IntervalShrinksToItsFloor) {
  auto& s = MakeSpawner(1);
  // One cut of 0.05 above the floor: the first call reaches 0.90 and the second must leave it
  // there.
  s.auxTimer = 0.95f;
  s.AumentarVelo();
  EXPECT_FLOAT_EQ(s.auxTimer, 0.90f);
  s.AumentarVelo();
  EXPECT_FLOAT_EQ(s.auxTimer, 0.90f);
  EXPECT_EQ(s.tempoAumento, 10);
}

TEST_F(SpawnerTest, CapStopsSpawningOnlyOnceReached) {
  // A stored 1 means the tutorial was closed before, so it does not hold back spawning here.
  Chaves::tutorial.Gravar(1);
  auto& s = MakeSpawner(0.1f);
  Step();
  SpawnerInimigos::qtdInimigos = 149;
  Step(10);
  EXPECT_EQ(Clusters(), 1);  // 149 live: one more cluster comes
  SpawnerInimigos::qtdInimigos = 150;
  Step(50);
  EXPECT_EQ(Clusters(), 1);
  EXPECT_LT(s.TempoSpawn, 0);  // waiting below 0 for the count to drop
  SpawnerInimigos::qtdInimigos = 149;
  // One step is enough because the timer is already below 0; the cluster comes as soon as the
  // count is under 150, without a new wait.
  Step();
  EXPECT_EQ(Clusters(), 2);
}

TEST_F(SpawnerTest, TutorialHoldsSpawningButNotTheSpeedAndClosingItIsRemembered) {
  auto& ramp = world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  GameObject& screen = world.CreateObject("tutorial");
  // Hidden first, so finding it active later proves that the spawner opened it.
  screen.SetActive(false);
  auto& s = MakeSpawner(1);
  s.TelaTutorial = &screen;
  Step(1000);  // 20 s
  EXPECT_TRUE(SpawnerInimigos::isTutorial);
  EXPECT_TRUE(screen.activeSelf());
  EXPECT_EQ(Clusters(), 0);
  // The spawn interval has not shrunk, although in the same 20 s the ramp has passed its first
  // raise at 10 s.
  EXPECT_FLOAT_EQ(s.auxTimer, 1);
  EXPECT_GT(ramp.veloGlobalInimigos, 3.0f);
  s.FecharTuto();
  EXPECT_EQ(Chaves::tutorial.Ler(), 1);
  EXPECT_FALSE(screen.activeSelf());
  // 1.2 s, just over the interval of 1 s: room for one cluster, not two.
  Step(60);
  EXPECT_EQ(Clusters(), 1);

  // A second world shares no objects with the first, so only the stored key can tell it that the
  // tutorial is done.
  engine::World next;  // the next run starts without the tutorial
  auto& again = next.CreateObject("spawner").AddComponent<SpawnerInimigos>();
  next.Frame(0.02);
  EXPECT_FALSE(SpawnerInimigos::isTutorial);
  (void)again;
}

TEST_F(ArcadeTest, VirusOnTheShipHoldsStillAndOtherwiseHomesAtTheSharedSpeed) {
  world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  GameObject& ship = world.CreateObject("ship");
  ship.AddComponent<PlayerControl>();
  ship.transform().SetPosition({2, 0});
  GameObject& v = world.CreateObject("virus");
  // Exactly on the ship the offset has length 0, and normalizing it by division would give NaN;
  // the direction has to be zero instead.
  v.transform().SetPosition({2, 0});
  auto& mover = v.AddComponent<ScriptInimigo>();
  Step();
  EXPECT_EQ(mover.MoverVirus(1), (engine::Vec2{2, 0}));
  EXPECT_EQ(mover.direction, (engine::Vec2{0, 0}));
  // The offset to the ship is (3, −4) with length 5, hence the direction (0.6, −0.8). One step
  // covers 0.02 × 3 = 0.06, which leads to (−0.964, 3.952).
  v.transform().SetPosition({-1, 4});
  engine::Vec2 next = mover.MoverVirus(1);
  EXPECT_NEAR(mover.direction.x, 0.6f, 1e-6);
  EXPECT_NEAR(mover.direction.y, -0.8f, 1e-6);
  EXPECT_NEAR(next.x, -1 + 0.6f * 0.02f * 3, 1e-6);
  EXPECT_NEAR(next.y, 4 - 0.8f * 0.02f * 3, 1e-6);
}

// The ramp steers the viruses that started with it, one step each per physics step, and lets go
// of one that is switched off, until the run ends.
TEST_F(ArcadeTest, RampSteersItsStartedVirusesUntilOneIsSwitchedOffOrTheRunEnds) {
  world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  world.CreateObject("ship").AddComponent<PlayerControl>();
  std::vector<ScriptInimigo*> movers;
  // All start 4 from the ship at the origin, on different sides, so one distance serves for all
  // three: 3.94 after the first step.
  for (engine::Vec2 at : {engine::Vec2{4, 0}, engine::Vec2{0, 4}, engine::Vec2{-4, 0}}) {
    GameObject& v = world.CreateObject("virus");
    v.transform().SetPosition(at);
    auto& body = v.AddComponent<engine::Rigidbody2D>();
    // Without gravity, steering is all that changes the distance.
    body.SetGravityScale(0);
    v.AddComponent<engine::CircleCollider2D>(0.3f);
    auto& mover = v.AddComponent<ScriptInimigo>();
    mover.rb = &body;
    movers.push_back(&mover);
  }
  auto distance = [](ScriptInimigo* m) { return m->transform().position().xy().Length(); };
  Step();
  for (ScriptInimigo* m : movers) EXPECT_NEAR(distance(m), 4 - 0.02f * 3, 1e-5f);
  // The middle one is switched off so that the last one shows whether the rest of the list is
  // still steered after a removal.
  movers[1]->SetEnabled(false);
  Step();
  EXPECT_NEAR(distance(movers[0]), 4 - 2 * 0.02f * 3, 1e-5f);
  EXPECT_NEAR(distance(movers[1]), 4 - 0.02f * 3, 1e-5f);  // switched off: it stands
  EXPECT_NEAR(distance(movers[2]), 4 - 2 * 0.02f * 3, 1e-5f);
  // Switched on again it is steered from the next step, and goes on from 3.94 to 3.88 without
  // making up the step it missed.
  movers[1]->SetEnabled(true);
  Step();
  EXPECT_NEAR(distance(movers[1]), 4 - 2 * 0.02f * 3, 1e-5f);
  VelocidadeInimigos::GameOver = true;
  // No virus moves in this step: the first stays at 3.82, the result of its three earlier steps.
  Step();
  EXPECT_NEAR(distance(movers[0]), 4 - 3 * 0.02f * 3, 1e-5f);
  // The flag is static and would outlive this test's world.
  VelocidadeInimigos::GameOver = false;
}

// Destroys its target in the first physics step it gets.
class Killer : public engine::Component {
 public:
  GameObject* target = nullptr;
  void FixedUpdate() override {
    // Destroy leaves the object in place until the frame ends, so the target is cleared below to
    // keep a second step of the same frame from destroying it again.
    if (target) gameObject().world().Destroy(*target);
    target = nullptr;
  }
};

// Notes where its object stood when it went.
class LastSeen : public engine::Component {
 public:
  // Not owned. It must be set before the object goes, because OnDestroy writes through it without
  // a null check.
  engine::Vec2* into = nullptr;
  void OnDestroy() override { *into = transform().position().xy(); }
};

// Without the ramp's steps nothing aims the viruses: they stand until it is back. One destroyed
// is let go at once, in the frame's later steps too, though its object stays until the frame ends.
TEST_F(ArcadeTest, VirusesStandWhileTheRampIsOffAndOneDestroyedIsLetGoAtOnce) {
  auto& ramp = world.CreateObject("ramp").AddComponent<VelocidadeInimigos>();
  world.CreateObject("ship").AddComponent<PlayerControl>();
  std::vector<ScriptInimigo*> movers;
  for (float x : {4.0f, -4.0f}) {
    GameObject& v = world.CreateObject("virus");
    v.transform().SetPosition({x, 0});
    auto& body = v.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    auto& mover = v.AddComponent<ScriptInimigo>();
    mover.rb = &body;
    movers.push_back(&mover);
  }
  auto distance = [](ScriptInimigo* m) { return m->transform().position().xy().Length(); };
  Step();
  // The step that follows moves nobody, so both still stand at 3.94.
  ramp.SetEnabled(false);
  Step();
  for (ScriptInimigo* m : movers) EXPECT_NEAR(distance(m), 4 - 0.02f * 3, 1e-5f);
  ramp.SetEnabled(true);
  Step();
  for (ScriptInimigo* m : movers) EXPECT_NEAR(distance(m), 4 - 2 * 0.02f * 3, 1e-5f);
  engine::Vec2 wentFrom;
  movers[1]->gameObject().AddComponent<LastSeen>().into = &wentFrom;
  auto& killer = world.CreateObject("killer").AddComponent<Killer>();
  Step();  // the killer starts
  killer.target = &movers[1]->gameObject();
  // The survivor has now moved five times, to 3.70. The destroyed one keeps its three moves, 3.82,
  // and gets neither step of this frame.
  world.Frame(0.04);  // two steps: the virus dies in the first, its object goes after the second
  EXPECT_NEAR(distance(movers[0]), 4 - 5 * 0.02f * 3, 1e-5f);
  EXPECT_NEAR(wentFrom.Length(), 4 - 3 * 0.02f * 3, 1e-5f);
}

TEST_F(ArcadeTest, BulletAndExplosionInOneStepKillOnce) {
  auto& score = world.CreateObject("score").AddComponent<Pontuacao>();
  (void)score;
  // Everything is built at the origin, so the bullet and the blast both overlap the virus from the
  // first step; without gravity they stay there.
  auto solid = [&](const char* name, const char* tag, bool trigger) -> GameObject& {
    GameObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    o.AddComponent<engine::CircleCollider2D>(0.3f).SetTrigger(trigger);
    return o;
  };
  GameObject& virus = solid("virus", "Inimigo", false);
  virus.AddComponent<MatadorInimigos>();
  engine::Ref<GameObject> bullet(&solid("bullet", "Bullet", true));
  engine::Ref<GameObject> blast(&solid("blast", "explosao", true));
  // A Ref turns false when its object is destroyed, which a plain reference could not show.
  engine::Ref<GameObject> virusRef(&virus);
  Step(2);
  EXPECT_FALSE(virusRef);
  // One kill is worth 100 here; counting both hits would give 200.
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 100);
  EXPECT_EQ(Pontuacao::qtdKills, 1);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 1);
  EXPECT_TRUE(blast);  // an explosion stays and may kill more
}

TEST_F(ArcadeTest, TenthKillRaisesTheMultiplierAfterScoringAtTheOldOne) {
  auto& score = world.CreateObject("score").AddComponent<Pontuacao>();
  (void)score;
  auto& death = world.CreateObject("virus").AddComponent<MatadorInimigos>();
  Step();
  // Ten kills at multiplier 1 give 1000. The tenth raises it to 1.25 only after scoring, so the
  // eleventh adds 125.
  for (int i = 0; i < 10; ++i) death.Pontuar();
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 1000);
  EXPECT_EQ(Pontuacao::multiplicador, 1.25f);
  death.Pontuar();
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 1125);
  EXPECT_EQ(Pontuacao::coolDownBonus, 2);
}

TEST_F(ArcadeTest, KillWithoutScoreComponentScoresButCountsNoStreak) {
  auto& death = world.CreateObject("virus").AddComponent<MatadorInimigos>();
  Chaves::combo.Gravar(3);
  // These are static, so they get known values here instead of whatever an earlier test left
  // behind.
  Pontuacao::pontuacaoTotal = 0;
  Pontuacao::qtdKills = 0;
  Pontuacao::multiplicador = 1;
  Step();
  for (int i = 0; i < 10; ++i) death.Pontuar();
  // With nobody to count the streak the multiplier stays 1, and all ten kills score 100.
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 1000);
  EXPECT_EQ(Pontuacao::qtdKills, 0);
  EXPECT_EQ(Pontuacao::multiplicador, 1);
  EXPECT_EQ(Pontuacao::coolDownBonus, 3.5f);
}

TEST_F(ArcadeTest, EnemyCountNeverGoesBelowZero) {
  SpawnerInimigos::qtdInimigos = 1;
  // The first call takes 1 to 0, and the other two must leave it there.
  for (int i = 0; i < 3; ++i) SpawnerInimigos::DecrementEnemyCount();
  EXPECT_EQ(SpawnerInimigos::qtdInimigos, 0);
}

}  // namespace
}  // namespace swarmfire::testing
