// The boss's appearances in classic and extreme runs: threshold, rolls, alarm, arrival, the
// longer wait after each boss, and the extreme run's sweep.
#include "engine/core/Random.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/Pontuacao.h"
#include "game/modes/BossSpawnerClassic.h"
#include "game/modes/VirusBoss.h"
#include "tests/game/modes/BossFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Fixture for the spawner that brings bosses into a normal run. MakeSpawner can be called several
// times in one test; normal_, aviso_ and bar_ then point to the newest set, so a loop has to
// destroy the old objects before it asks for new ones.
class BossSpawnerTest : public BossTest {
 protected:
  BossSpawnerClassic& MakeSpawner(bool isExtreme = false) {
    normal_ = &world.CreateObject("SpawnerInimigos");
    aviso_ = &world.CreateObject("AvisoBoss");
    aviso_->SetActive(false);
    bar_ = &world.CreateObject("vidaBoss");
    bar_->SetActive(false);
    auto& spawner = world.CreateObject("BossSpawnerClassic").AddComponent<BossSpawnerClassic>();
    spawner.isExtreme = isExtreme;
    spawner.spawnerInimigosNormais = normal_;
    spawner.AvisoBoss = aviso_;
    spawner.vidaBoss = bar_;
    spawner.virusBoss = &bossTemplate_;
    // Equal bounds pin the random arrival point to (2, -1).
    spawner.MinX = spawner.MaxX = 2;
    spawner.MinY = spawner.MaxY = -1;
    Step();
    return spawner;
  }
  // The tag is what the tests find an arrived boss by.
  engine::Prefab bossTemplate_{"boss", [this](GameObject& root) {
                                 root.SetTag("boss");
                                 root.AddComponent<VirusBoss>().virusProtetor = &protector;
                               }};
  GameObject* normal_ = nullptr;
  GameObject* aviso_ = nullptr;
  GameObject* bar_ = nullptr;
};

TEST_F(BossSpawnerTest, TheScoreMustBeStrictlyAboveTheThresholdOfTheRunsKind) {
  struct Case {
    bool extreme;
    float score;
    int limiar;  // the developer setting, 0 for none
    bool counting;
  };
  // Both defaults are exclusive bounds: 750000 does not start the wait and 750001 does. The
  // setting can lower the threshold, as with 501 against 500, but not raise it: 750001 still
  // counts although the setting is 900000.
  for (Case c : {Case{false, 750000, 0, false}, {false, 750001, 0, true}, {true, 999999, 0, false},
                 {true, 1000001, 0, true}, {false, 501, 500, true}, {false, 500, 500, false},
                 {false, 750001, 900000, true}}) {
    BossSpawnerClassic::limiarBoss.Gravar(c.limiar);
    Pontuacao::pontuacaoTotal = c.score;
    BossSpawnerClassic& spawner = MakeSpawner(c.extreme);
    Step(10);
    // The wait starts at 40 and falls only while the score qualifies, so any value below 40 after
    // ten frames means it is running.
    EXPECT_EQ(spawner.tempoSpawn < 40, c.counting) << c.score << " extreme " << c.extreme << " limiar " << c.limiar;
    world.Destroy(spawner.gameObject());
    Step();
  }
}

TEST_F(BossSpawnerTest, AFailedRollWaitsAFullIntervalAndAGoodOneSoundsTheAlarm) {
  bool failed = false, succeeded = false;
  // The roll is random, so seeds are tried until both outcomes have been seen, at most 29 of them.
  // The check after the loop fails if one outcome never came up.
  for (uint32_t seed = 1; seed < 30 && !(failed && succeeded); ++seed) {
    engine::Random::InitState(seed);
    BossSpawnerClassic& spawner = MakeSpawner();
    Pontuacao::pontuacaoTotal = 800000;
    // Less than one frame, so the wait runs out and the roll happens in the very next step.
    spawner.tempoSpawn = 0.01f;
    Step();
    if (spawner.bossAtivo) {
      succeeded = true;
      EXPECT_LT(spawner.tempoSpawn, 0);  // until the boss arrives
      EXPECT_TRUE(aviso_->activeSelf());
      EXPECT_FALSE(normal_->activeSelf());
    } else {
      failed = true;
      EXPECT_EQ(spawner.tempoSpawn, 40);
    }
    // The next seed builds its own set; leftovers would leave two spawners working in one world.
    for (GameObject* o : {normal_, aviso_, bar_, &spawner.gameObject()}) world.Destroy(*o);
    Step();
  }
  EXPECT_TRUE(failed && succeeded);
}

TEST_F(BossSpawnerTest, ThreeAlarmsThenTheBossAndAfterTheNthBossTheWaitIsNPlusOneIntervals) {
  BossSpawnerClassic& spawner = MakeSpawner();
  Pontuacao::pontuacaoTotal = 800000;
  const double start = world.clock().time;
  // Starts the arrival routine directly, which skips the 40 s wait and the roll.
  spawner.StartRoutine(spawner.SpawnarBoss());
  std::vector<double> warnings;
  bool wasShown = false;
  // The 5 s limit keeps the test from hanging if no boss arrives. wasShown holds the alarm's state
  // in the previous frame, so one alarm is noted once, when it comes on, and not in all the frames
  // it stays lit.
  while (world.FindAllWithTag("boss").empty() && world.clock().time - start < 5) {
    if (aviso_->activeSelf() && !wasShown) warnings.push_back(world.clock().time - start);
    wasShown = aviso_->activeSelf();
    Run(1.0f / 60);
  }
  ASSERT_EQ(warnings.size(), 3u);
  // Alarms are due at 0, 1 and 2 s, and the boss at 3 s.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(warnings[static_cast<size_t>(i)], i, 2.0 / 60);
  EXPECT_NEAR(world.clock().time - start, 3, 2.0 / 60);
  EXPECT_EQ(world.FindAllWithTag("boss").size(), 1u);
  EXPECT_TRUE(bar_->activeSelf());
  EXPECT_EQ(spawner.qtdBossesQueApareceram, 1);
  EXPECT_EQ(spawner.tempoSpawn, 40);

  // The wait is 40 × (n + 1): 80 s after the first boss, 120 s after the second and 240 s after
  // the fifth. The state of a fight is set by hand, so no boss has to be fought.
  for (int n : {1, 2, 5}) {
    spawner.qtdBossesQueApareceram = n;
    spawner.bossAtivo = true;
    normal_->SetActive(false);
    spawner.ReativarVirus();
    EXPECT_EQ(spawner.tempoSpawn, 40.0f * static_cast<float>(n + 1)) << n;
    EXPECT_FALSE(spawner.bossAtivo);
    EXPECT_TRUE(normal_->activeSelf());
    EXPECT_FALSE(bar_->activeSelf());
  }
}

TEST_F(BossSpawnerTest, AnExtremeBossClearsTheVirusesOnScreenOneByOneWithoutPointsAClassicOneLeavesThem) {
  for (bool extreme : {false, true}) {
    SCOPED_TRACE(extreme);
    BossSpawnerClassic& spawner = MakeSpawner(extreme);
    for (int i = 0; i < 5; ++i) {
      GameObject& v = world.CreateObject("virus");
      v.SetTag("Inimigo");
      v.AddComponent<MatadorInimigos>();
    }
    Pontuacao::pontuacaoTotal = 0;
    spawner.StartRoutine(spawner.SpawnarBoss());
    // Stops just short of the arrival at 3 s, while the alarms are still going.
    Run(2.9f);
    EXPECT_EQ(world.FindAllWithTag("Inimigo").size(), 5u);  // the alarm leaves them alone
    while (world.FindAllWithTag("boss").empty()) Step();
    Step();
    const size_t left = world.FindAllWithTag("Inimigo").size();
    EXPECT_TRUE(extreme ? left > 0 && left < 5 : left == 5) << left;  // 0.01 s apart, not all at once
    // Ten more frames are ample for five removals. A classic boss must still have left all five
    // viruses in place by then.
    Step(10);
    EXPECT_EQ(world.FindAllWithTag("Inimigo").size(), extreme ? 0u : 5u);
    // The sweep removes viruses without the points a kill by the player would bring.
    EXPECT_EQ(Pontuacao::pontuacaoTotal, 0);
    for (GameObject* o : world.FindAllWithTag("Inimigo")) world.Destroy(*o);
    for (GameObject* o : world.FindAllWithTag("boss")) world.Destroy(*o);
    for (GameObject* o : {normal_, aviso_, bar_, &spawner.gameObject()}) world.Destroy(*o);
    Step();
  }
}

}  // namespace
}  // namespace swarmfire::testing
