/*
 * Drives the stats panel from saved data. A test writes records, Open builds the panel inactive,
 * wakes it in a chosen language and runs one step, and the checks read the label texts and the log
 * of service reports. Records have to be stored before Open, because texts such as the wave are
 * taken when the panel is shown and the report check runs once per panel. The report log and the
 * language override outlive a world, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/LoadStatsMenu.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

class LoadStatsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SavedData::OpenInMemory();
    engine::ServiceReports::Clear();
  }
  void TearDown() override {
    engine::ServiceReports::Clear();
    engine::System::OverrideLanguage("");
  }

  // The panel with every label, opened (first activation) for one physics step.
  LoadStatsMenu& Open(const std::string& lingua) {
    // Each call adds another canvas and panel to the same world. Panels from earlier calls stay
    // active and are stepped too, so a test that opens several times relies on the old ones not
    // reporting again.
    engine::Transform& canvas = engine::UiFactory::MakeCanvas(world, "Canvas").transform();
    world.BeginConstruction();
    engine::GameObject& panel = world.CreateObject("Stats");
    auto& stats = panel.AddComponent<LoadStatsMenu>();
    // The loop walks pointers to the label fields, not the labels, so that it can fill each field
    // with a newly made label.
    for (engine::Label** label : {&stats.txtRecorde, &stats.txtRecExtreme, &stats.txtMoedas, &stats.txtKills,
                                  &stats.txtCombo, &stats.txtBosses, &stats.txtTempoBoss, &stats.txtHorda,
                                  &stats.txtOnlineWave, &stats.txtTotalArenaKills})
      *label = &engine::UiFactory::MakeLabel(canvas, "label", "", {});
    // The panel is switched off before construction ends, so it does not wake until the labels are
    // assigned and the language is set.
    panel.SetActive(false);
    world.EndConstruction();
    engine::System::OverrideLanguage(lingua);  // read when the panel first wakes
    panel.SetActive(true);
    world.Frame(0.02);
    return stats;
  }
  static std::vector<std::string> Reports() {
    std::vector<std::string> out;
    // Scores are written as id=value and achievements as the bare id, so one list of strings
    // checks kind, value and order together.
    for (const auto& r : engine::ServiceReports::All())
      out.push_back(r.kind == engine::ServiceReport::Kind::Score ? r.id + "=" + std::to_string(r.score) : r.id);
    return out;
  }
  static bool Reported(std::string_view id) {
    for (const auto& r : engine::ServiceReports::All())
      if (r.id == id) return true;
    return false;
  }

  engine::World world;
};

TEST_F(LoadStatsMenuTest, FreshInstallSendsNothingAndShowsZerosAndTheNoRecordTexts) {
  struct Case {
    const char* lingua;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"English",
       {"Best Classic: 0", "Best Extreme: 0", ": 0", "Eliminated: 0 viruses", "Highest combo: 0",
        "Eliminated: 0 Bosses", "No time of boss defeat!", "Biggest wave: 0", "No register of multiplayer time!",
        "Arena Elims: 0"}},
      {"Portuguese",
       {"Melhor Classic: 0", "Melhor Extreme: 0", ": 0", "Eliminou: 0 viruses", "Maior combo: 0",
        "Eliminou: 0 Bosses", "Sem tempo de eliminação de boss!", "Maior horda: 0", "Sem tempo de multiplayer!",
        "Arena Elims: 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lingua);
    LoadStatsMenu& s = Open(c.lingua);
    std::vector<std::string> texts;
    for (engine::Label* l : {s.txtRecorde, s.txtRecExtreme, s.txtMoedas, s.txtKills, s.txtCombo, s.txtBosses,
                             s.txtTempoBoss, s.txtHorda, s.txtOnlineWave, s.txtTotalArenaKills})
      texts.push_back(l->text());
    EXPECT_EQ(texts, c.texts);
  }
  // Neither language pass may have reported anything: zero totals are not sent as scores.
  EXPECT_TRUE(Reports().empty());
}

TEST_F(LoadStatsMenuTest, StoredRecordsReadGroupedAndTimesAsMinutesAndSeconds) {
  Chaves::Recorde.Gravar(1234567);
  Chaves::qtdKills.Gravar(10001);
  Chaves::wave.Gravar(1234);
  Chaves::ArenaKills.Gravar(2500);
  Chaves::Moedas.Gravar(98765);
  // Times are stored in seconds. 65.4 gives 1 minute and 5 seconds, and the seconds are padded to
  // two digits.
  Chaves::tempoBoss.Gravar(65.4f);
  Chaves::recordeOnlineHorda.Gravar(125.7f);
  LoadStatsMenu& s = Open("English");
  EXPECT_EQ(s.txtRecorde->text(), "Best Classic: 1.234.567");
  EXPECT_EQ(s.txtKills->text(), "Eliminated: 10.001 viruses");
  EXPECT_EQ(s.txtHorda->text(), "Biggest wave: 1234");  // plain, not grouped
  EXPECT_EQ(s.txtTotalArenaKills->text(), "Arena Elims: 2500");
  EXPECT_EQ(s.txtMoedas->text(), ": 98.765");
  EXPECT_EQ(s.txtTempoBoss->text(), "Eliminated boss in: 1 m 05 s");
  // The fraction is dropped, not rounded: 125.7 - 120 leaves 5.7, shown as 05.
  EXPECT_EQ(s.txtOnlineWave->text(), "Best time Survived in multiplayer: 2 m 05 s");
  EXPECT_TRUE(Reported(GPGSIds::leaderboard_best_boss_defeat_time));
  // The leaderboard takes milliseconds, so 65.4 s is sent as 65400. Using back() also requires
  // this to be the last report of the start check.
  EXPECT_EQ(Reports().back(), std::string(GPGSIds::leaderboard_best_boss_defeat_time) + "=65400");

  // The balance follows saved data every step; a later showing refreshes the rest.
  Chaves::Moedas.Gravar(7);
  Chaves::wave.Gravar(9);
  world.Frame(0.02);
  EXPECT_EQ(s.txtMoedas->text(), ": 7");
  EXPECT_EQ(s.txtHorda->text(), "Biggest wave: 1234");
  s.gameObject().SetActive(false);
  s.gameObject().SetActive(true);
  EXPECT_EQ(s.txtHorda->text(), "Biggest wave: 9");
}

TEST_F(LoadStatsMenuTest, StartCheckUnlocksOnlyPastEachThreshold) {
  struct Case {
    // Held by reference so that the extreme record's row can be recognised by the address of its
    // key.
    const Chaves::Int& chave;
    std::int32_t below, at;  // `below` earns nothing, `at` earns `conquista`
    std::string_view conquista;
  };
  // The limits differ in kind. Score and kill limits must be exceeded, so 500000 earns nothing and
  // 500001 does, while combo and boss limits count when reached, as with 1499 and 1500.
  const Case cases[] = {
      {Chaves::Recorde, 500000, 500001, GPGSIds::achievement_half_a_million},
      {Chaves::Recorde, 20000000, 20000001, GPGSIds::achievement_20_million},
      {Chaves::qtdKills, 10000, 10001, GPGSIds::achievement_eliminated_10k},
      {Chaves::qtdKills, 1000000, 1000001, GPGSIds::achievement_no_more_diseases},
      {Chaves::maiorcombo, 1499, 1500, GPGSIds::achievement_god_combo},
      {Chaves::maiorcombo, 8999, 9000, GPGSIds::achievement_its_over_9000},
      {Chaves::bosscount, 0, 1, GPGSIds::achievement_eliminated_a_boss_virus},
      {Chaves::bosscount, 9, 10, GPGSIds::achievement_eliminated_10_bosses},
      {Chaves::bosscount, 99, 100, GPGSIds::achievement_eliminated_100_bosses},
      {Chaves::recExtreme, 0, 50000000, GPGSIds::achievement_this_is_only_the_first_one},  // never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.conquista) + " " + std::to_string(c.at));
    for (bool passed : {false, true}) {
      // A fresh store and an empty log for each half of a case keep one key's value from earning
      // another row's achievement.
      engine::SavedData::OpenInMemory();
      engine::ServiceReports::Clear();
      c.chave.Gravar(passed ? c.at : c.below);
      Open("English");
      const bool expected = passed && &c.chave != &Chaves::recExtreme;
      // Looks for the one id instead of comparing the whole list, since a high value also passes
      // the lower limits: 100 bosses earn the 1 and 10 boss achievements as well.
      EXPECT_EQ(Reported(c.conquista), expected);
    }
  }
  // The extreme record earns no score achievement at the panel.
  engine::ServiceReports::Clear();
  Chaves::recExtreme.Gravar(50000000);
  Open("English");
  // The store still comes from the last case, which wrote this same key and no other, so an empty
  // list means that the extreme record sends neither a score nor an achievement.
  EXPECT_TRUE(Reports().empty());
}

TEST_F(LoadStatsMenuTest, StartCheckResendsTheStoredTotalsOnce) {
  Chaves::maiorcombo.Gravar(12);
  Chaves::bosscount.Gravar(3);
  Chaves::ArenaKills.Gravar(40);
  LoadStatsMenu& s = Open("English");
  const std::vector<std::string> first = Reports();
  // The order is part of the check: scores first, then achievements. Records left at zero are
  // absent, a combo of 12 is under 1500, and 3 bosses pass the limit of 1 but not that of 10.
  EXPECT_EQ(first, (std::vector<std::string>{std::string(GPGSIds::leaderboard_combo_leaderboard) + "=12",
                                             std::string(GPGSIds::leaderboard_boss_eliminations) + "=3",
                                             std::string(GPGSIds::leaderboard_total_arena_multiplayer_kills) + "=40",
                                             std::string(GPGSIds::achievement_eliminated_a_boss_virus)}));
  // Shown again in the same menu visit: texts refresh, nothing is sent again.
  s.gameObject().SetActive(false);
  s.gameObject().SetActive(true);
  world.Frame(0.02);
  EXPECT_EQ(Reports(), first);
}

}  // namespace
}  // namespace swarmfire
