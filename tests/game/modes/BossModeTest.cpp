// Boss mode: the countdown and the fight timer, and the end panel's time, record, coins and
// reports after a win or a loss.
#include <string>

#include "engine/core/System.h"
#include "engine/services/ServiceReports.h"
#include "engine/ui/Label.h"
#include "game/frontend/GPGSIds.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/GameOverBossMode.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Fixture with one spawner whose boss prefab just counts its spawns in bosses_. The alarm and the
// life bar begin switched off, so a test that finds them on knows the spawner did it.
class BossModeTest : public ArcadeTest {
 protected:
  void SetUp() override {
    ArcadeTest::SetUp();
    engine::System::OverrideLanguage("English");
    spawner_ = &world.CreateObject("BossModeSpawner").AddComponent<BossModeSpawner>();
    spawner_->virusBoss = &boss_;
    aviso_ = &world.CreateObject("AvisoBoss");
    aviso_->SetActive(false);
    bar_ = &world.CreateObject("vidaBoss");
    bar_->SetActive(false);
    spawner_->AvisoBoss = aviso_;
    spawner_->vidaBoss = bar_;
    spawner_->txtCountdown = &Label("txtCountdown");
    spawner_->txtTimer = &Label("txtTimer");
    spawner_->txtCountdown->gameObject().SetActive(false);
    spawner_->txtTimer->gameObject().SetActive(false);
    // The spawner starts in this step, so the countdown is already running when a test body
    // begins.
    Step();
  }
  void TearDown() override {
    // matouBoss is static and outlives the world; a win left set here would freeze the fight timer
    // in the next test.
    BossModeSpawner::matouBoss = false;
    engine::System::OverrideLanguage("");
    ArcadeTest::TearDown();
  }
  engine::Label& Label(const std::string& name) { return world.CreateObject(name).AddComponent<engine::Label>(); }

  // Shows the end panel with the fight timer at `t`.
  GameOverBossMode& ShowPanel(float t, bool won) {
    spawner_->timer = t;
    BossModeSpawner::matouBoss = won;
    GameObject& panel = world.CreateObject("panel");
    panel.SetActive(false);
    // The component is added while the panel is inactive, and its labels are filled in before
    // SetActive(true). The timer and matouBoss are set earlier still, because the panel takes its
    // result from them as it opens.
    auto& end = panel.AddComponent<GameOverBossMode>();
    end.txtMsgGameOver = &Label("headline");
    end.txtTempoJogo = &Label("time");
    end.txtMoedas = &Label("coins");
    end.txtCheat = &world.CreateObject("cheat");
    end.txtCheat->SetActive(false);
    panel.SetActive(true);
    return end;
  }
  std::vector<engine::ServiceReport> Scores() const {
    std::vector<engine::ServiceReport> out;
    // Other kinds of report share this list, so the scores are picked out before they are counted.
    for (const auto& r : engine::ServiceReports::All())
      if (r.kind == engine::ServiceReport::Kind::Score) out.push_back(r);
    return out;
  }

  int bosses_ = 0;
  engine::Prefab boss_{"boss", [this](GameObject&) { ++bosses_; }};
  BossModeSpawner* spawner_ = nullptr;
  GameObject* aviso_ = nullptr;
  GameObject* bar_ = nullptr;
};

TEST_F(BossModeTest, ThreeAlarmsThenGoAndTheBossAtFourSecondsAndTheTimerFromThere) {
  struct Moment {
    float at;
    const char* countdown;
    bool warning;
  };
  double start = world.clock().time - 0.02;  // the spawner started in the first step
  // The alarm comes on just after 1, 2 and 3 s together with its number and is off again before
  // the next one. The number's text stays: at 1.9 s the label still reads "3!". At 3.95 s there is
  // still no boss and the timer is at 0.
  for (Moment m : {Moment{0.9f, "", false}, {1.1f, "3!", true}, {1.9f, "3!", false}, {2.1f, "2!", true},
                   {3.1f, "1!", true}, {3.95f, "1!", false}}) {
    // Runs up to an absolute moment rather than for a fixed span, so the rounding to whole frames
    // doesn't add up over the six cases.
    Run(static_cast<float>(start + m.at - world.clock().time));
    EXPECT_EQ(spawner_->txtCountdown->text(), m.countdown) << m.at;
    EXPECT_EQ(aviso_->activeSelf(), m.warning) << m.at;
    EXPECT_EQ(bosses_, 0) << m.at;
    EXPECT_EQ(spawner_->timer, 0) << m.at;
  }
  Run(static_cast<float>(start + 4.1 - world.clock().time));
  EXPECT_EQ(spawner_->txtCountdown->text(), "Go!");
  EXPECT_TRUE(spawner_->txtCountdown->gameObject().activeSelf());
  EXPECT_EQ(bosses_, 1);
  EXPECT_TRUE(bar_->activeSelf());
  EXPECT_TRUE(spawner_->Jogando);
  EXPECT_FALSE(spawner_->txtTimer->gameObject().activeSelf());
  Run(static_cast<float>(start + 5.1 - world.clock().time));
  EXPECT_FALSE(spawner_->txtCountdown->gameObject().activeSelf());
  EXPECT_TRUE(spawner_->txtTimer->gameObject().activeSelf());
  // The timer counts from the boss's arrival at 4 s, so 5.1 − 4 = 1.1, give or take two frames.
  EXPECT_NEAR(spawner_->timer, 1.1, 2.0 / 60);
  EXPECT_EQ(spawner_->txtTimer->text(), "0 m 01 s");
  BossModeSpawner::matouBoss = true;
  // Exact equality is meant: once matouBoss is set, a whole second of frames must not move the
  // timer at all.
  const float frozen = spawner_->timer;
  Run(1);
  EXPECT_EQ(spawner_->timer, frozen);
}

TEST_F(BossModeTest, CoinsByFightTimeAndTheTimeText) {
  struct Case {
    float t;
    int coins;
    const char* text;
  };
  // Upper bounds belong to the better prize: 10.0 s still pays 250 and 10.01 s drops to 200; 30 s
  // pays 150, 60 s pays 100 and anything slower here 50. The text cuts fractions instead of
  // rounding: 9.99 gives 9 s, and 125.7 is 2 minutes and 5.7 s, shown as "2 m 05 s".
  for (Case c : {Case{10.0f, 250, "0 m 10 s"}, {10.01f, 200, "0 m 10 s"}, {15, 200, "0 m 15 s"}, {30, 150, "0 m 30 s"},
                 {60.0f, 100, "1 m 00 s"}, {60.5f, 50, "1 m 00 s"}, {125.7f, 50, "2 m 05 s"}, {9.99f, 250, "0 m 09 s"}}) {
    EXPECT_EQ(GameOverBossMode::QtdMoedasGanhas(c.t), c.coins) << c.t;
    EXPECT_EQ(GameOverBossMode::DarUmTempoBonito(c.t), c.text) << c.t;
  }
}

TEST_F(BossModeTest, AWinStoresTheBestTimePaysCoinsAndPostsTheStoredBestInMilliseconds) {
  struct Case {
    float stored;  // 0: no record yet
    float t;
    bool record;
    float best;
  };
  // A record needs a strictly shorter time: 12.5 against a stored 12.5 is none. The first case
  // must stay first, since it writes no stored time and relies on none being there. Quarters and
  // halves are exact in a float, which lets the stored best be compared with EXPECT_EQ.
  for (Case c : {Case{0, 12.25f, true, 12.25f}, {20, 12.5f, true, 12.5f}, {12.5f, 12.5f, false, 12.5f},
                 {12.5f, 61, false, 12.5f}}) {
    SCOPED_TRACE(c.t);
    engine::ServiceReports::Clear();
    if (c.stored > 0) Chaves::tempoBoss.Gravar(c.stored);
    // Coins pile up over the cases, so the payment is checked as a difference.
    const int coinsBefore = Chaves::Moedas.Ler();
    GameOverBossMode& end = ShowPanel(c.t, true);
    EXPECT_EQ(end.txtMsgGameOver->text(), "You've defeated the boss in:");
    EXPECT_EQ(end.txtTempoJogo->text(), GameOverBossMode::DarUmTempoBonito(c.t));
    EXPECT_EQ(end.txtTempoJogo->color, c.record ? end.corRecorde : end.corNormal);
    EXPECT_EQ(Chaves::tempoBoss.Ler(), c.best);
    const int coins = GameOverBossMode::QtdMoedasGanhas(c.t);
    EXPECT_EQ(Chaves::Moedas.Ler() - coinsBefore, coins);
    ASSERT_EQ(Scores().size(), 1u);
    EXPECT_EQ(Scores()[0].id, GPGSIds::leaderboard_best_boss_defeat_time);
    // The score posted is the stored best, not this run's time: the 61 s win posts 12.5 × 1000 =
    // 12500.
    EXPECT_EQ(Scores()[0].score, static_cast<int64_t>(c.best * 1000));
    // The coin label counts up one coin at a time. For 200 coins this runs 2 × 202 = 404 frames,
    // about 6.7 s, which leaves two coins' worth of slack.
    Run(2.0f / 60 * static_cast<float>(coins + 2));  // a 0.025 s wait lasts two frames at 60 Hz
    EXPECT_EQ(end.txtMoedas->text(), std::to_string(coins) + " ZOvuri");
    world.Destroy(end.gameObject());
  }
}

TEST_F(BossModeTest, ALossShowsTheTimerAsThePanelOpensAndStoresNothing) {
  // A record is stored beforehand so that a loss which wrote its own 47.3 s would show up below.
  Chaves::tempoBoss.Gravar(30);
  GameOverBossMode& end = ShowPanel(47.3f, false);
  EXPECT_EQ(end.txtMsgGameOver->text(), "You've been defeated by boss in:");
  EXPECT_EQ(end.txtMsgGameOver->color, end.corMorte);
  EXPECT_EQ(end.txtTempoJogo->text(), "0 m 47 s");
  EXPECT_EQ(Chaves::tempoBoss.Ler(), 30);
  EXPECT_EQ(Chaves::Moedas.Ler(), 0);
  EXPECT_TRUE(Scores().empty());
  EXPECT_FALSE(end.txtCheat->activeSelf());
}

TEST_F(BossModeTest, ACheatNameBlocksEveryStoredResultAndShowsTheNotice) {
  // Without the block, a win in 8 s would be a first record and pay 250 coins, so the empty
  // results at the end can come from nothing but the name.
  Chaves::name.Gravar("zeka");
  for (bool won : {true, false}) {
    GameOverBossMode& end = ShowPanel(8, won);
    EXPECT_TRUE(end.txtCheat->activeSelf());
    EXPECT_EQ(end.txtTempoJogo->text(), "0 m 08 s");
    // Long enough for several steps of the coin count, had one started.
    Run(0.2f);
    EXPECT_EQ(end.txtMoedas->text(), "");
    world.Destroy(end.gameObject());
  }
  EXPECT_FALSE(Chaves::tempoBoss.Existe());
  EXPECT_EQ(Chaves::Moedas.Ler(), 0);
  // Checks the whole list rather than Scores(), so that no other kind of report slips through
  // either.
  EXPECT_TRUE(engine::ServiceReports::All().empty());
}

TEST_F(BossModeTest, PortugueseTexts) {
  // Replaces the fixture's English before either panel opens, since the headline is already set
  // when ShowPanel returns.
  engine::System::OverrideLanguage("Portuguese");
  EXPECT_EQ(ShowPanel(5, true).txtMsgGameOver->text(), "Você derrotou o boss em:");
  EXPECT_EQ(ShowPanel(5, false).txtMsgGameOver->text(), "Você morreu para o boss em:");
}

}  // namespace
}  // namespace swarmfire::testing
