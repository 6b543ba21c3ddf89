// The boss virus: life and hits, release, aimed fire and the spiral, defeat in either kind of
// run, and removal by the ship's death.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/ServiceReports.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/BossSpawnerClassic.h"
#include "game/modes/VirusBoss.h"
#include "game/shared/Chaves.h"
#include "tests/game/modes/BossFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// A bullet takes one life and defeat needs life below zero, so 500 bullets bring 500 down to
// exactly 0 with the boss still alive, and the next one ends it. No time for the release passes
// before the hits, which shows that a boss still waiting can be hurt.
TEST_F(BossTest, FiveHundredLifeSurvives500BulletsAndFallsToThe501stEvenBeforeItMoves) {
  Chaves::combo.Gravar(2);
  VirusBoss& boss = MakeBoss();
  Step();
  ASSERT_FALSE(boss.podeAndar);
  for (int i = 0; i < 500; ++i) {
    GameObject& bullet = Hit(boss, "Bullet");
    EXPECT_TRUE(bullet.isDestroying());
  }
  EXPECT_EQ(boss.health, 0);
  EXPECT_TRUE(boss.isAlive);
  EXPECT_EQ(Pontuacao::coolDownBonus, 3);  // the combo window refilled: 2 + 0.5 × level 2
  EXPECT_EQ(boss.GetComponent<engine::SpriteRenderer>()->color, boss.corHit);
  // Outlasts the hit colour, which must give way to plain white.
  Run(0.2f);
  EXPECT_EQ(boss.GetComponent<engine::SpriteRenderer>()->color, engine::Color(1, 1, 1, 1));
  Hit(boss, "Bullet");
  EXPECT_FALSE(boss.isAlive);
  EXPECT_TRUE(boss.gameObject().isDestroying());
  EXPECT_EQ(bursts, 1);
}

TEST_F(BossTest, BlastsTakeFiveAndOnlyTheFirstDefeatCounts) {
  struct Case {
    float life;
    bool defeated;
  };
  // Defeat again means below zero: 5 − 5 = 0 survives the first blast and falls to the second,
  // while 3 − 5 = −2 falls at once. Unlike a bullet, the blast object is not used up by the hit.
  for (Case c : {Case{3, true}, {5, false}, {5.5f, false}}) {
    VirusBoss& boss = MakeBoss();
    Step();
    boss.health = c.life;
    GameObject& blast = Hit(boss, "explosao");
    EXPECT_FALSE(blast.isDestroying());
    EXPECT_EQ(boss.health, c.life - 5);
    EXPECT_EQ(!boss.isAlive, c.defeated) << c.life;
    Hit(boss, "explosao");  // life keeps falling; a second defeat is not processed
    world.Destroy(boss.gameObject());
    Step();
  }
  // A second blast on the boss that began with 3 must not count again; if it did, this would read
  // 4.
  EXPECT_EQ(Chaves::bosscount.Ler(), 3);  // 3 → −2 (then −7); 5 → 0 → −5; 5.5 → 0.5 → −4.5
}

TEST_F(BossTest, ReleasedAfterThreeSecondsItTurnsSolidAndChasesTheShipFacingIt) {
  GameObject& ship = world.CreateObject("ship");
  // Placed on the x axis, so the chase shows in x alone and the facing angle is a plain −90.
  ship.transform().SetPosition({4, 0});
  ship.AddComponent<PlayerControl>();
  world.CreateObject("speed").AddComponent<VelocidadeInimigos>().veloGlobalInimigos = 3;
  VirusBoss& boss = MakeBoss();
  // Just short of the 3 s release: the boss stands still and its collider is still a trigger.
  Run(2.9f);
  EXPECT_EQ(boss.transform().position().x, 0);
  EXPECT_TRUE(boss.GetComponent<engine::CircleCollider2D>()->isTrigger());
  Run(0.2f);
  EXPECT_TRUE(boss.podeAndar);
  EXPECT_FALSE(boss.GetComponent<engine::CircleCollider2D>()->isTrigger());
  // Measured from where the boss is after its release, so the distance covered in the next second
  // equals its speed.
  float x = boss.transform().position().x;
  Run(1);
  // The speed ramp has started at its own start value; the boss goes at 0.8 of it.
  float speed = engine::FindObjectOfType<VelocidadeInimigos>()->veloGlobalInimigos * 0.8f;
  // The 5 % margin allows for the ramp changing the speed during the measured second.
  EXPECT_NEAR(boss.transform().position().x - x, speed, speed * 0.05f);
  EXPECT_NEAR(boss.transform().rotation(), -90, 1e-3);  // up axis towards +x
}

TEST_F(BossTest, FiftyAimedShotsThenTheSpiralOf108ThreeTurnsAndAimedFireResumes) {
  // The spiral's direction is drawn at random, so the sequence is checked under several seeds.
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // The shot list is not emptied between seeds by anything else here, and the indexes below
    // count from this boss's first shot.
    shots.clear();
    VirusBoss& boss = MakeBoss();
    const double start = world.clock().time;
    while (shots.size() < 50) Run(1.0f / 60);
    // Release at 3 s, first shot 1.5 s later, then one every 0.25 s (in the first frame after).
    EXPECT_NEAR(shots[0].time - start, 4.5, 2.0 / 60);
    // A wait ends in the first frame after it is due, so a gap lies between 0.25 s and 0.25 s plus
    // one frame. The middle of that range is 0.25 + 0.5 / 60, and half a frame either way covers
    // it.
    for (size_t k = 1; k < 50; ++k) EXPECT_NEAR(shots[k].time - shots[k - 1].time, 0.25 + 0.5 / 60, 0.5 / 60 + 1e-6) << k;
    EXPECT_TRUE(boss.recarregando);
    while (shots.size() < 50 + 108 + 1) Run(1.0f / 60);
    // The reload lasts 3 s, from the 50th aimed shot to the first shot of the spiral.
    EXPECT_NEAR(shots[50].time - shots[49].time, 3, 2.0 / 60);
    // The spiral's first shot, at index 50, has rotation 0 and tells nothing about direction, so
    // the sign is read from the second.
    const float direction = shots[51].rotation > 0 ? 1.0f : -1.0f;
    // Steps of 10 degrees: the last shot stands at 107 × 10 = 1070, one step short of three full
    // turns. The angle is not wrapped at 360.
    for (int k = 0; k < 108; ++k) EXPECT_EQ(shots[50 + k].rotation, direction * 10.0f * static_cast<float>(k)) << k;
    // The aimed shot after the spiral: its last wait (0.05 s), the 0.5 s pause, then 0.25 s.
    EXPECT_NEAR(shots[158].time - shots[157].time, 0.8, 2.0 / 60);
    EXPECT_FALSE(boss.recarregando);
    // The aimed count has started over, and this shot is the first of a new 50.
    EXPECT_EQ(boss.tiros, 1);
    world.Destroy(boss.gameObject());
    Step();
  }
}

TEST_F(BossTest, TheSpiralTurnsEitherWay) {
  bool left = false, right = false;
  // Tries up to 39 seeds and stops as soon as both directions have come up.
  for (uint32_t seed = 1; seed < 40 && !(left && right); ++seed) {
    engine::Random::InitState(seed);
    (VirusBoss::RandomSentido() > 0 ? right : left) = true;
  }
  EXPECT_TRUE(left && right);
}

TEST_F(BossTest, DefeatInAClassicRunPaysTheBonusAndSwitchesSpawningBackOn) {
  GameObject& normal = world.CreateObject("normal");
  // With a BossSpawnerClassic in the world the defeat pays points and the run goes on.
  // DefeatInBossModeWinsTheRun sets up none, and there the same hit ends the run as a win.
  auto& spawner = world.CreateObject("classic").AddComponent<BossSpawnerClassic>();
  spawner.spawnerInimigosNormais = &normal;
  Step();
  // From here the state is that of a fight under way: normal spawning off and one boss already
  // out.
  normal.SetActive(false);
  spawner.bossAtivo = true;
  spawner.qtdBossesQueApareceram = 1;
  Pontuacao::pontuacaoTotal = 800000;
  Pontuacao::multiplicador = 3;
  VirusBoss& boss = MakeBoss();
  Step();
  // Zero life is still alive, so a single bullet is enough for the defeat.
  boss.health = 0;
  Hit(boss, "Bullet");
  // 800000 + 1500000; with the multiplier of 3 applied it would be 5300000.
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 2300000);  // flat, no multiplier
  EXPECT_FALSE(spawner.bossAtivo);
  EXPECT_TRUE(normal.activeSelf());
  EXPECT_FALSE(BossModeSpawner::matouBoss);
  EXPECT_FALSE(VelocidadeInimigos::GameOver);
}

TEST_F(BossTest, DefeatInBossModeWinsTheRun) {
  GameObject& ship = world.CreateObject("ship");
  auto& control = ship.AddComponent<PlayerControl>();
  GameObject& panel = world.CreateObject("panel");
  panel.SetActive(false);
  // The win opens the end panel through the ship's control, so the ship needs a panel even though
  // it takes no part in the fight.
  control.TelaGameOver = &panel;
  VirusBoss& boss = MakeBoss({5, 0});
  Step();
  boss.health = 0;
  Hit(boss, "Bullet");
  EXPECT_TRUE(BossModeSpawner::matouBoss);
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 0);
  // Static, so it would otherwise carry the win into later tests.
  BossModeSpawner::matouBoss = false;
}

TEST_F(BossTest, EveryDefeatCountsAndReportsTheBossAchievementsItHasReached) {
  using Ids = std::vector<std::string>;
  const std::string first(GPGSIds::achievement_eliminated_a_boss_virus), ten(GPGSIds::achievement_eliminated_10_bosses),
      hundred(GPGSIds::achievement_eliminated_100_bosses);
  struct Case {
    int before;
    Ids achievements;
  };
  // Achievements already reached are reported again at each defeat: going from 9 to 10 reports the
  // first one and the ten, and 99 to 100 reports all three. Going from 8 to 9 stays short of ten.
  for (const Case& c : {Case{0, {first}}, {8, {first}}, {9, {first, ten}}, {99, {first, ten, hundred}}}) {
    engine::ServiceReports::Clear();
    Chaves::bosscount.Gravar(c.before);
    VirusBoss& boss = MakeBoss();
    Step();
    // Calls the reward directly, so the stored count moves without wearing down the boss's life.
    boss.PlayerDestruiuBoss();
    EXPECT_EQ(Chaves::bosscount.Ler(), c.before + 1);
    EXPECT_EQ(Achievements(), c.achievements) << c.before;
    // The leaderboard report comes after the achievements and carries the new total.
    const auto& last = engine::ServiceReports::All().back();
    EXPECT_EQ(last.id, GPGSIds::leaderboard_boss_eliminations);
    EXPECT_EQ(last.score, c.before + 1);
    Step();
  }
}

TEST_F(BossTest, TheShipsDeathRemovesTheBossWithoutReward) {
  GameObject& normal = world.CreateObject("normal");
  auto& spawner = world.CreateObject("classic").AddComponent<BossSpawnerClassic>();
  spawner.spawnerInimigosNormais = &normal;
  GameObject& ship = world.CreateObject("ship");
  ship.AddComponent<engine::SpriteRenderer>();
  auto& control = ship.AddComponent<PlayerControl>();
  VirusBoss& boss = MakeBoss({3, 0});
  // The boss is gone by the time of the check, when a plain reference would dangle; the Ref can
  // still be tested.
  engine::Ref<GameObject> bossRef(&boss.gameObject());
  Step();
  normal.SetActive(false);
  spawner.bossAtivo = true;
  Pontuacao::pontuacaoTotal = 800000;

  // A separate object with the boss tag kills the ship, so the real boss at (3, 0) is never
  // touched and can only be removed by the ship's death.
  GameObject& toucher = world.CreateObject("toucher");
  toucher.SetTag("boss");
  auto& collider = toucher.AddComponent<engine::CircleCollider2D>();
  engine::Collision2D contact{&collider, nullptr};
  control.OnCollisionEnter2D(contact);
  Run(2.1f);
  EXPECT_FALSE(bossRef);
  // The boss still bursts as it goes, but without points, count or achievements.
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 800000);
  EXPECT_EQ(Chaves::bosscount.Ler(), 0);
  EXPECT_TRUE(Achievements().empty());
  EXPECT_TRUE(spawner.bossAtivo);  // the run ends with the normal spawner still off
  EXPECT_FALSE(normal.activeSelf());
}

}  // namespace
}  // namespace swarmfire::testing
