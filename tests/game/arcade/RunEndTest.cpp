// The run-end panel's bookkeeping: coins, record, reports.
#include "engine/core/System.h"
#include "engine/services/ServiceReports.h"
#include "engine/ui/Label.h"
#include "game/arcade/GameOverScript.h"
#include "game/arcade/Pontuacao.h"
#include "game/frontend/GPGSIds.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Covers what happens when a run ends: the score becomes coins, a possible record, leaderboard
// reports and achievements. The coin formula is checked on its own; the other tests write the
// score and stored keys first and then activate a panel, which does its bookkeeping at that
// moment. Results are read back from the stored keys, the labels and the list of service reports,
// so anything a test wants the panel to see has to be in place before the panel is shown.
TEST(CoinRewardTest, OneCoinPerTenThousandPointsThenABonusPerMillion) {
  struct Case { float score; int coins; };
  for (Case c : {Case{0, 0}, {4999, 0}, {5001, 1}, {1234567, 123}, {10000000, 1000}, {10010000, 2000},
                 {25000000, 3500}})
    EXPECT_EQ(GameOverScript::MoedasPorPontos(c.score), c.coins) << c.score;
}

class RunEndTest : public ArcadeTest {
 protected:
  GameOverScript& ShowPanel(float score, const char* mode = "Recorde") {
    Pontuacao::pontuacaoTotal = score;
    GameObject& panel = world.CreateObject("panel");
    // Kept inactive while its fields are filled in, since activation already uses the score, the
    // mode and the labels.
    panel.SetActive(false);
    auto& end = panel.AddComponent<GameOverScript>();
    // The mode names the key that holds the record: "Recorde" for the normal run, "recExtreme" for
    // the extreme one.
    end.modoJogo = mode;
    end.txtPontos = &world.CreateObject("points").AddComponent<engine::Label>();
    end.txtMoedasGanhas = &world.CreateObject("coins").AddComponent<engine::Label>();
    cheat_ = &world.CreateObject("cheat");
    end.txtCheat = cheat_;
    // Runs the bookkeeping at once, so callers can check the results without a Step.
    panel.SetActive(true);
    return end;
  }
  std::vector<std::string> Leaderboards() const {
    std::vector<std::string> ids;
    // Keeps the order in which scores were reported, so comparing the whole list also checks that
    // order and that nothing extra was sent.
    for (const auto& r : engine::ServiceReports::All())
      if (r.kind == engine::ServiceReport::Kind::Score) ids.push_back(r.id + "=" + std::to_string(r.score));
    return ids;
  }
  GameObject* cheat_ = nullptr;
};

TEST_F(RunEndTest, StoresCoinsAndRecordAtOnceAndCountsTheCoinsUp) {
  // Fixes the wording and the dots in the number, which depend on the language; the test sets
  // English again at its end.
  engine::System::OverrideLanguage("Portuguese");
  Chaves::Moedas.Gravar(10);
  Chaves::qtdKills.Gravar(77);
  GameOverScript& end = ShowPanel(1234567);
  EXPECT_EQ(end.txtPontos->text(), "Pontos: 1.234.567");
  // The 10 coins already stored plus 123 for 1234567 points. The full sum is saved before the
  // label has counted a single coin.
  EXPECT_EQ(Chaves::Moedas.Ler(), 133);
  EXPECT_EQ(Chaves::Recorde.Ler(), 1234567);
  EXPECT_EQ(end.txtPontos->color.r, end.corRecorde.r);
  EXPECT_EQ(end.txtMoedasGanhas->text(), ": 0 ZOvuri");
  Run(1);
  EXPECT_NE(end.txtMoedasGanhas->text(), ": 123 ZOvuri");  // still counting
  Run(4);  // waits of 0.025 s end on frame boundaries, so the count takes a little longer
  EXPECT_EQ(end.txtMoedasGanhas->text(), ": 123 ZOvuri");
  // A best combo of 0 is still reported, and the kills come from the stored 77.
  EXPECT_EQ(Leaderboards(), (std::vector<std::string>{std::string(GPGSIds::leaderboard_combo_leaderboard) + "=0",
                                                       std::string(GPGSIds::leaderboard_most_eliminations_of_viruses) + "=77",
                                                       std::string(GPGSIds::leaderboard_virus_score_leaderboard) + "=1234567"}));
  EXPECT_FALSE(cheat_->activeSelf());
  engine::System::OverrideLanguage("English");
}

TEST_F(RunEndTest, KillsOfThePanelsOwnFrameAreSavedAndReported) {
  Chaves::qtdKills.Gravar(77);
  auto& score = world.CreateObject("score").AddComponent<Pontuacao>();
  Step();
  Pontuacao::coolDownBonus = 100;
  // No step follows, so the stored key still says 77 when the panel opens; the panel has to bring
  // in these 12 itself, giving 89.
  for (int i = 0; i < 12; ++i) score.DarKill();  // the last step's kills, still unsaved
  ShowPanel(5000);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 89);
  EXPECT_EQ(Leaderboards(), (std::vector<std::string>{std::string(GPGSIds::leaderboard_combo_leaderboard) + "=12",
                                                       std::string(GPGSIds::leaderboard_most_eliminations_of_viruses) + "=89",
                                                       std::string(GPGSIds::leaderboard_virus_score_leaderboard) + "=5000"}));
}

TEST_F(RunEndTest, EqualScoreIsNoRecord) {
  Chaves::Recorde.Gravar(5000);
  // A tie with the stored record: only a higher score counts, so the label keeps its white.
  GameOverScript& end = ShowPanel(5000);
  EXPECT_EQ(Chaves::Recorde.Ler(), 5000);
  EXPECT_EQ(end.txtPontos->color.b, engine::Color::White().b);
}

TEST_F(RunEndTest, CheatNameEarnsCoinsButNoRecordNorLeaderboards) {
  // Mixed case on purpose: the cheat is recognized however the name is typed.
  Chaves::name.Gravar("QuickStorm");
  ShowPanel(2000000, "recExtreme");
  // 2000000 / 10000 = 200: cheating does not reduce the coins.
  EXPECT_EQ(Chaves::Moedas.Ler(), 200);
  // The key must not even be created, which a check for the value 0 could miss.
  EXPECT_FALSE(Chaves::recExtreme.Existe());
  EXPECT_TRUE(Leaderboards().empty());
  EXPECT_TRUE(cheat_->activeSelf());
  auto unlocked = Achievements();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd),
            unlocked.end());
  // Score achievements are still unlocked under a cheat name, while the one for playing the
  // extreme mode, checked next, is not.
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), GPGSIds::achievement_1_million), unlocked.end());
  EXPECT_EQ(std::find(unlocked.begin(), unlocked.end(), GPGSIds::achievement_played_extreme_mode), unlocked.end());
}

TEST_F(RunEndTest, ScoreAchievementsNeedToBeStrictlyAbove) {
  // Exactly on a threshold, and a 32-bit float holds 20000000 without rounding: 15 million is
  // passed, 20 million only equalled.
  ShowPanel(20000000);
  auto unlocked = Achievements();
  auto has = [&](std::string_view id) { return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end(); };
  EXPECT_TRUE(has(GPGSIds::achievement_this_is_only_the_first_one));
  EXPECT_TRUE(has(GPGSIds::achievement_15_million));
  EXPECT_FALSE(has(GPGSIds::achievement_20_million));
}

TEST_F(RunEndTest, ExtremeRunReportsItsOwnBoardAndAchievement) {
  // One point above half a million, the smallest whole score that can unlock that achievement.
  ShowPanel(500001, "recExtreme");
  EXPECT_EQ(Chaves::recExtreme.Ler(), 500001);
  // The two modes keep separate records, so an extreme run leaves the normal key uncreated.
  EXPECT_FALSE(Chaves::Recorde.Existe());
  auto unlocked = Achievements();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), GPGSIds::achievement_played_extreme_mode), unlocked.end());
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), GPGSIds::achievement_half_a_million), unlocked.end());
}

}  // namespace
}  // namespace swarmfire::testing
