// Portal viruses, mini-bosses and the wave spawner.
#include <map>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/modes/LifeMiniBoss.h"
#include "game/modes/ScriptTutoHorda.h"
#include "game/modes/VirusPortalScript.h"
#include "game/shared/Chaves.h"
#include "tests/game/modes/HordaFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Checks how portal viruses walk and die, how mini-bosses lose life, and how the spawner paces its
// waves. The first tests place single enemies and call their callbacks by hand; the rule tests
// call static functions of HordaSpawner without a world. The WaveTest fixture then runs a whole
// spawner with twelve group models, clearing the field to bring on each next wave. Wave number,
// speed, kills and the game-over flag are statics that the tests read or set directly.
TEST_F(HordaTest, VirusesWalkToTheOriginAtTheHordeSpeedTimesTheirOwnAtAnyFrameRate) {
  for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
    VirusPortalScript& v = MakeVirus({10, 0});
    v.multiVelocidade = 2;
    world.Frame(frame);
    const float start = v.transform().position().x;
    // The small margin keeps rounding in the summed frame times from adding an extra frame to the
    // measured second.
    const double from = world.clock().time;
    while (world.clock().time - from < 1 - 1e-9) world.Frame(frame);
    // The multiplier of 2 and a distance of 3 in one second mean a horde speed of 1.5; the result
    // must not depend on the frame length.
    EXPECT_NEAR(start - v.transform().position().x, 3.0f, 1e-3f) << frame;
    EXPECT_NEAR(v.transform().position().y, 0, 1e-5f);
    engine::Destroy(v.gameObject());
  }
}

TEST_F(HordaTest, AVirusGivesOneKillWhateverHitsIt) {
  VirusPortalScript& v = MakeVirus({5, 0});
  Step();
  engine::Collider2D& bullet = Tagged("Bullet");
  engine::Collider2D& blast = Tagged("explosao");
  // All three contacts arrive before the next step, while the virus object still exists, so the
  // kill must be guarded against being counted again.
  v.OnTriggerEnter2D(bullet);
  v.OnTriggerEnter2D(blast);
  v.OnTriggerEnter2D(Tagged("portal"));
  EXPECT_EQ(HordasStats::qtdKills, 1);
  Step();
  EXPECT_EQ(world.FindAllWithTag("virusPortal").size(), 0u);
  EXPECT_EQ(world.FindAllWithTag("Bullet").size(), 0u);     // the bullet is spent
  EXPECT_EQ(world.FindAllWithTag("explosao").size(), 1u);   // the blast stays
}

TEST_F(HordaTest, AMiniBossSurvives200BulletsAndFallsToThe201st) {
  VirusPortalScript& walk = MakeVirus({5, 0}, true);
  // A mini-boss carries both the walking script and LifeMiniBoss, and a contact concerns both; the
  // loop below therefore calls both callbacks.
  auto& life = *walk.GetComponent<LifeMiniBoss>();
  GameObject& bar = world.CreateObject("bar", &walk.transform());
  life.imgFillLife = &bar.AddComponent<engine::SpriteRenderer>();
  Step();
  engine::Collider2D& bullet = Tagged("Bullet");
  for (int i = 0; i < 200; ++i) {
    walk.OnTriggerEnter2D(bullet);  // its walk ignores bullets
    life.OnTriggerEnter2D(bullet);
  }
  Step();
  // Life reaches 0 at the 200th bullet, yet the boss still stands with an empty bar; the next hit
  // is the one that kills it.
  EXPECT_EQ(life.lifeMiniBoss, 0);
  EXPECT_EQ(bar.transform().localScale().x, 0);
  EXPECT_EQ(HordasStats::qtdKills, 0);
  EXPECT_FALSE(life.gameObject().isDestroying());
  EXPECT_EQ(world.FindAllWithTag("Bullet").size(), 1u);  // bullets remove themselves on a mini-boss
  life.OnTriggerEnter2D(bullet);
  // A further hit in the same frame as the killing one must not give a second kill.
  life.OnTriggerEnter2D(Tagged("explosao"));
  EXPECT_EQ(HordasStats::qtdKills, 1);
  EXPECT_TRUE(life.gameObject().isDestroying());
}

TEST_F(HordaTest, ABlastTakesFiveLivesOfAMiniBoss) {
  auto& life = *MakeVirus({5, 0}, true).GetComponent<LifeMiniBoss>();
  Step();
  life.OnTriggerEnter2D(Tagged("explosao"));
  // 200 - 5 = 195.
  EXPECT_EQ(life.lifeMiniBoss, 195);
}

TEST(WaveRulesTest, GroupsComeFromTheEasyTemplatesUntilWave5AndOneInTenFromTheHardOnesLater) {
  // The fixed seed makes the draws repeatable, so the share checked below cannot pass one time and
  // fail another.
  engine::Random::InitState(3);
  std::map<int, int> early, late;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    // i % 5 covers waves 1 to 5 and i % 50 covers waves 6 to 55, both with twelve templates.
    ++early[HordaSpawner::EscolherGrupo(1 + i % 5, 12)];
    ++late[HordaSpawner::EscolherGrupo(6 + i % 50, 12)];
  }
  EXPECT_EQ(early.size(), 6u);
  // The map is sorted, so its last key is the highest group drawn; with six entries this means
  // exactly groups 0 to 5.
  EXPECT_EQ(early.rbegin()->first, 5);
  EXPECT_EQ(late.size(), 12u);
  int easy = 0;
  for (int g = 0; g < 6; ++g) easy += late[g];
  // 90 % from all twelve, half of them easy; 10 % from the hard six.
  EXPECT_NEAR(static_cast<double>(easy) / kDraws, 0.45, 0.015);
}

TEST(WaveRulesTest, AchievementsBelongToTheStartOfCertainWaves) {
  struct Case { int wave; std::string_view id; };
  // An empty id means no achievement. Waves 4, 6 and 99 lie right beside rewarded ones, and 20
  // shows that not every multiple of five counts.
  for (Case c : {Case{5, GPGSIds::achievement_5_waves}, {10, GPGSIds::achievement_10_waves},
                 {15, GPGSIds::achievement_15_waves}, {25, GPGSIds::achievement_25_waves},
                 {50, GPGSIds::achievement_true_protector}, {100, GPGSIds::achievement_portal_god}, {1, {}},
                 {4, {}}, {6, {}}, {20, {}}, {99, {}}})
    EXPECT_EQ(HordaSpawner::ConquistaDaHorda(c.wave), c.id) << c.wave;
}

// Runs a spawner whose twelve models each place one virus far from the portal, so a wave ends only
// when a test destroys its viruses. NextWave expects the current wave to have sent all its groups
// already.
class WaveTest : public HordaTest {
 protected:
  void SetUp() override {
    HordaTest::SetUp();
    for (int i = 0; i < 12; ++i)
      models_.emplace_back("Horda " + std::to_string(i), [this](GameObject& root) {
        ++spawned_;
        root.transform().SetPosition({30, 0});  // far out: it walks but never arrives here
        root.AddComponent<VirusPortalScript>();
      });
    spawner_ = &world.CreateObject("spawner").AddComponent<HordaSpawner>();
    // The spawner keeps pointers into models_, so they are taken only after the vector is full;
    // growing it later would move the prefabs and leave the pointers dangling.
    for (const auto& m : models_) spawner_->waveModels.push_back(&m);
    spawner_->TempoSpawn = 0.5f;
    spawner_->txtNumeroHorda = &world.CreateObject("wave").AddComponent<engine::Label>();
    spawner_->txtCountDown = &world.CreateObject("count").AddComponent<engine::Label>();
  }
  // Clears the field and runs until the next wave has sent all its groups.
  int NextWave() {
    for (auto* v : world.FindObjectsOfType<VirusPortalScript>()) engine::Destroy(v->gameObject());
    const int before = spawned_;
    // isWaitingForWaveEnd is still true from the old wave. This step lets the spawner notice the
    // empty field and clear it; without it the loop below would end at once and the count would be
    // 0.
    Step();
    while (!spawner_->isWaitingForWaveEnd) Step();
    return spawned_ - before;
  }
  std::vector<engine::Prefab> models_;
  int spawned_ = 0;
  HordaSpawner* spawner_ = nullptr;
};

TEST_F(WaveTest, WaveNSendsNGroupsAfterItsCountdownAndTheNextWaitsForTheLastVirus) {
  Step();
  EXPECT_EQ(HordaSpawner::HordaAtual, 1);
  // The checks follow one timeline: no wave label at 0.3 s, \"3!\" at 0.7 s, \"Go!\" at 4.1 s, the
  // countdown gone at 4.3 s and the first group out by 4.8 s.
  Run(0.3f);
  EXPECT_FALSE(spawner_->txtNumeroHorda->gameObject().activeSelf());
  EXPECT_EQ(spawner_->txtNumeroHorda->text(), "Wave: 1");
  Run(0.4f);
  EXPECT_TRUE(spawner_->txtNumeroHorda->gameObject().activeSelf());
  EXPECT_EQ(spawner_->txtCountDown->text(), "3!");
  Run(3.4f);
  EXPECT_EQ(spawner_->txtCountDown->text(), "Go!");
  EXPECT_TRUE(spawner_->txtCountDown->gameObject().activeSelf());
  Run(0.2f);  // 4.3 s: gone, and the first group waits its TempoSpawn
  EXPECT_FALSE(spawner_->txtCountDown->gameObject().activeSelf());
  EXPECT_EQ(spawned_, 0);
  Run(0.5f);
  EXPECT_EQ(spawned_, 1);
  EXPECT_TRUE(spawner_->isWaitingForWaveEnd);
  Run(10);
  EXPECT_EQ(HordaSpawner::HordaAtual, 1);  // its virus still walks
  for (int wave = 2; wave <= 7; ++wave) {
    EXPECT_EQ(NextWave(), wave);
    EXPECT_EQ(HordaSpawner::HordaAtual, wave);
  }
}

TEST_F(WaveTest, TheSpeedRisesInSinglePrecisionUntilItPassesItsCap) {
  spawner_->veloInicial = 1.5f;
  spawner_->veloMax = 2;
  spawner_->TempoSpawn = 0;
  Step();
  while (!spawner_->isWaitingForWaveEnd) Step();
  float expected = 1.5f;
  for (int wave = 1; wave <= 14; ++wave) {
    // The limit is tested before the step is added, so the speed may end above it. Ten steps of
    // 0.05 from 1.5 would make 2, but the float sum stays just below, so wave 11 adds one more and
    // the speed settles near 2.05.
    if (expected < 2) expected += 0.05f;
    // Exact equality holds only if the spawner adds the same float step in the same order;
    // computing 1.5 + wave * 0.05 could differ in the last bits.
    EXPECT_EQ(HordaSpawner::velocidadeAtePortal, expected) << wave;
    if (wave == 10) {
      EXPECT_LT(HordaSpawner::velocidadeAtePortal, 2.0f);
    }
    if (wave < 14) NextWave();
  }
  EXPECT_NEAR(HordaSpawner::velocidadeAtePortal, 2.05f, 1e-5f);
}

TEST_F(WaveTest, TheFifthWaveUnlocksItsAchievementAsItStartsAndTheRunEndStopsTheWaves) {
  spawner_->TempoSpawn = 0;
  Step();
  while (!spawner_->isWaitingForWaveEnd) Step();
  for (int wave = 2; wave <= 4; ++wave) NextWave();
  EXPECT_TRUE(Achievements().empty());
  // NextWave would run to the end of the wave, but the achievement has to be there after a single
  // step, before any group is awaited.
  for (auto* v : world.FindObjectsOfType<VirusPortalScript>()) engine::Destroy(v->gameObject());
  Step();
  EXPECT_EQ(HordaSpawner::HordaAtual, 5);
  EXPECT_EQ(Achievements(), std::vector<std::string>{std::string(GPGSIds::achievement_5_waves)});
  while (!spawner_->isWaitingForWaveEnd) Step();
  // The flag is set before the field is cleared; otherwise the empty field would bring on wave 6.
  VelocidadeInimigos::GameOver = true;
  for (auto* v : world.FindObjectsOfType<VirusPortalScript>()) engine::Destroy(v->gameObject());
  Run(2);
  EXPECT_EQ(HordaSpawner::HordaAtual, 5);
}

TEST_F(WaveTest, TheTutorialHoldsTheFirstCountdownUntilItIsClosedOnce) {
  GameObject& panel = world.CreateObject("tuto");
  panel.SetActive(false);
  auto& tuto = world.CreateObject("ScriptTutoHorda").AddComponent<ScriptTutoHorda>();
  tuto.telaTuto = &panel;
  // With the time scale at 0 these frames add no game time, so the wave label stays hidden however
  // many of them run.
  Step(120);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(spawner_->txtNumeroHorda->gameObject().activeSelf());
  // Showing the tutorial is not enough to mark it as seen; only ViuTuto stores the key.
  EXPECT_FALSE(Chaves::tutoHorda.Existe());
  tuto.ViuTuto();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Chaves::tutoHorda.Ler(), 1);
  Run(0.6f);
  EXPECT_TRUE(spawner_->txtNumeroHorda->gameObject().activeSelf());
  // Seen once: a later run does not show it.
  GameObject& again = world.CreateObject("tuto again");
  again.SetActive(false);
  world.CreateObject("ScriptTutoHorda 2").AddComponent<ScriptTutoHorda>().telaTuto = &again;
  Step();
  EXPECT_FALSE(again.activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace swarmfire::testing
