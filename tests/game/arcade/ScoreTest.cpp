// Score labels, streaks, combo names and the longest-streak record.
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/arcade/DesativadorDeTextoCombo.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/Pontuacao.h"
#include "game/frontend/GPGSIds.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;
using engine::Label;

// Pontuacao keeps the total, the streak, the multiplier and the streak window in static members,
// so tests set them directly and a second world shares them. Most tests step once after building,
// so that the component's start-up has run before they change anything.
class ScoreTest : public ArcadeTest {
 protected:
  // The world owns everything made here. txtPontos is not assigned, although a test reads it: the
  // component takes the Label on its own object. The combo name starts hidden, so a later active
  // state can only come from the score showing it.
  Pontuacao& MakeScore() {
    GameObject& o = world.CreateObject("score");
    o.AddComponent<Label>();
    auto& score = o.AddComponent<Pontuacao>();
    score.txtMult = &world.CreateObject("mult").AddComponent<Label>();
    score.txtKillStreak = &world.CreateObject("streak").AddComponent<Label>();
    GameObject& combo = world.CreateObject("combo");
    score.txtComboName = &combo.AddComponent<Label>();
    combo.AddComponent<DesativadorDeTextoCombo>();
    combo.SetActive(false);
    return score;
  }
  // Goes through an enemy's Pontuar() instead of calling DarKill() directly, so the whole path
  // from a death to the streak, the label and the saved values is exercised.
  void Kill(MatadorInimigos& death, int n) {
    for (int i = 0; i < n; ++i) death.Pontuar();
  }
};

TEST_F(ScoreTest, LabelsShowScoreMultiplierAndStreak) {
  engine::System::OverrideLanguage("English");
  Pontuacao& score = MakeScore();
  Step();
  EXPECT_FALSE(score.txtKillStreak->gameObject().activeSelf());  // the window starts at 0
  Pontuacao::pontuacaoTotal = 1234567;
  Pontuacao::multiplicador = 1.25f;
  Pontuacao::qtdKills = 25;
  // The streak label needs an open window as well as enough kills; with the window at 0 it stays
  // hidden, as the check above shows.
  Pontuacao::coolDownBonus = 1;
  Step();
  EXPECT_EQ(score.txtPontos->text(), "Points: 1.234.567");
  EXPECT_EQ(score.txtMult->text(), "x1.25");
  EXPECT_EQ(score.txtKillStreak->text(), "25 Combo!");
  EXPECT_TRUE(score.txtKillStreak->gameObject().activeSelf());
  Pontuacao::multiplicador = 1.5f;  // the labels follow each change, not only the first
  Pontuacao::qtdKills = 26;
  Step();
  EXPECT_EQ(score.txtMult->text(), "x1.50");
  EXPECT_EQ(score.txtKillStreak->text(), "26 Combo!");
  // The language is switched before the second score is built. That score gets only its own Label,
  // so it also has to run without the multiplier, streak and combo labels.
  engine::System::OverrideLanguage("Portuguese");
  engine::World next;
  GameObject& o = next.CreateObject("score");
  auto& label = o.AddComponent<Label>();
  o.AddComponent<Pontuacao>();
  next.Frame(0.02);
  Pontuacao::pontuacaoTotal = 100;  // a new run's first kill, after a bigger score in this launch
  next.Frame(0.02);
  EXPECT_EQ(label.text(), "Pontos: 100");
  // The override belongs to neither world, so it is put back by hand.
  engine::System::OverrideLanguage("English");
}

TEST_F(ScoreTest, StreakLabelFromTheEleventhKillAndWindowRunOutResets) {
  Pontuacao& score = MakeScore();
  auto& death = world.CreateObject("virus").AddComponent<MatadorInimigos>();
  Step();
  Kill(death, 10);
  Step();
  EXPECT_FALSE(score.txtKillStreak->gameObject().activeSelf());
  Kill(death, 1);
  Step();
  EXPECT_EQ(score.txtKillStreak->text(), "11 Combo!");
  EXPECT_TRUE(score.txtKillStreak->gameObject().activeSelf());
  // 100 steps of 0.02 s make the 2 s.
  Step(100);  // the 2 s window runs out
  EXPECT_EQ(Pontuacao::qtdKills, 0);
  EXPECT_EQ(Pontuacao::multiplicador, 1);
  EXPECT_FALSE(score.txtKillStreak->gameObject().activeSelf());
  // The two counters named qtdKills differ: the static one is the running streak and falls back to
  // 0, the saved one is the lifetime count. Both saved values must outlive the reset.
  EXPECT_EQ(Chaves::maiorcombo.Ler(), 11);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 11);
}

TEST_F(ScoreTest, ComboNamesShowOnceAtTheirCountsAndTwoUnlockAchievements) {
  Pontuacao& score = MakeScore();
  Step();
  struct Case { int streak; const char* name; };
  for (Case c : {Case{100, "Super Combo"}, {1500, "OMG COMBO"}, {9000, "OVER 9000! COMBO"}}) {
    score.txtComboName->gameObject().SetActive(false);
    // One below the target, because DarKill() adds the kill before the name is chosen: 99 + 1 =
    // 100.
    Pontuacao::qtdKills = c.streak - 1;
    score.DarKill();
    EXPECT_EQ(score.txtComboName->text(), c.name);
    EXPECT_TRUE(score.txtComboName->gameObject().activeSelf());
  }
  // Comparing the whole list also proves that one of the three names unlocks nothing and that no
  // achievement is reported twice.
  EXPECT_EQ(Achievements(), (std::vector<std::string>{std::string(GPGSIds::achievement_god_combo),
                                                      std::string(GPGSIds::achievement_its_over_9000)}));
  score.txtComboName->gameObject().SetActive(false);
  Pontuacao::qtdKills = 6500 - 1;
  score.DarKill();
  EXPECT_FALSE(score.txtComboName->gameObject().activeSelf());  // no name between 6000 and 9000
}

TEST_F(ScoreTest, ComboNameHidesAfterFourSeconds) {
  Pontuacao& score = MakeScore();
  Step();
  score.AtivarComboName("Super Combo");
  // A window far longer than the 4 s keeps its end from being what hides the name.
  Pontuacao::coolDownBonus = 100;
  // 200 steps of 0.02 s are exactly 4 s, when the name may still be up; the two further steps
  // absorb the rounding to whole frames.
  Step(200);
  EXPECT_TRUE(score.txtComboName->gameObject().activeSelf());
  Step(2);
  EXPECT_FALSE(score.txtComboName->gameObject().activeSelf());
}

// The first two names leave the longest-streak record untouched and the last two save it; the
// lifetime count rises by one for all four.
TEST_F(ScoreTest, CheatNamesOtherThanTheFirstKeepTheRecordButCountKills) {
  struct Case { const char* name; bool recordKept; };
  for (Case c : {Case{"zeka", false}, {"BlastKing", false}, {"klift", true}, {"Ana", true}}) {
    engine::World w;
    Chaves::name.Gravar(c.name);
    Chaves::maiorcombo.Gravar(0);
    Chaves::qtdKills.Gravar(0);
    GameObject& o = w.CreateObject("score");
    auto& score = o.AddComponent<Pontuacao>();
    w.Frame(0.02);
    // The kill makes the streak 11 + 1 = 12, which beats the saved 0, so the record becomes 12
    // where the name allows it.
    Pontuacao::qtdKills = 11;
    score.DarKill();
    w.Frame(0.02);
    EXPECT_EQ(Chaves::maiorcombo.Ler(), c.recordKept ? 12 : 0) << c.name;
    EXPECT_EQ(Chaves::qtdKills.Ler(), 1) << c.name;
  }
}

// A bomb's kills are saved together: by the end of their frame, when the score object goes, and
// at once while it is inactive.
TEST_F(ScoreTest, KillsAreSavedByTheEndOfTheirFrameAndWhenTheScoreGoes) {
  // Starting values above 0 show that kills are added to the saved count, 7 + 30 = 37, while the
  // record is replaced by the better streak, 20 by 30.
  Chaves::qtdKills.Gravar(7);
  Chaves::maiorcombo.Gravar(20);
  Pontuacao& score = MakeScore();
  Step();
  // Keeps the streak alive to the end of the test, so the later records go on from 30 to 35, 36
  // and 37.
  Pontuacao::coolDownBonus = 100;
  for (int i = 0; i < 30; ++i) score.DarKill();
  Step();
  EXPECT_EQ(Chaves::qtdKills.Ler(), 37);
  EXPECT_EQ(Chaves::maiorcombo.Ler(), 30);
  for (int i = 0; i < 5; ++i) score.DarKill();
  // No step follows before the checks: hiding the object must itself write the five waiting kills.
  score.gameObject().SetActive(false);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 42);
  EXPECT_EQ(Chaves::maiorcombo.Ler(), 35);
  score.DarKill();
  EXPECT_EQ(Chaves::qtdKills.Ler(), 43);
  EXPECT_EQ(Chaves::maiorcombo.Ler(), 36);
  score.gameObject().SetActive(true);
  score.DarKill();
  // The kill just made is still waiting to be saved when the object is destroyed, so its removal
  // during the next step has to write it.
  world.Destroy(score.gameObject());
  Step();
  EXPECT_EQ(Chaves::qtdKills.Ler(), 44);
  EXPECT_EQ(Chaves::maiorcombo.Ler(), 37);
}

TEST_F(ScoreTest, ComboUpgradeLengthensTheWindow) {
  Chaves::combo.Gravar(5);
  Pontuacao& score = MakeScore();
  Step();
  // Level 5 adds 2.5 s to the 2 s window that the run-out test above counts on.
  EXPECT_FLOAT_EQ(score.refTimer, 4.5f);
}

}  // namespace
}  // namespace swarmfire::testing
