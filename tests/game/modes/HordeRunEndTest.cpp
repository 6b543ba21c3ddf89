// The horde run-end panel: coins per wave, the best wave, and cheat names.
#include "engine/core/System.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "game/frontend/GPGSIds.h"
#include "game/modes/GameOverHordas.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/shared/Chaves.h"
#include "tests/game/modes/HordaFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Opens the run-end panel with a chosen wave and kill count and checks its texts, the saved totals
// and the reports sent to the score service. ShowPanel passes the run's result through the statics
// of HordaSpawner and HordasStats, then activates the panel. Saved values have to be written
// before that call, because the tests read the results straight after it without running a frame.
// Running time afterwards only matters for the coin label, which counts up.
class HordeRunEndTest : public HordaTest {
 protected:
  GameOverHordas& ShowPanel(int wave, int kills) {
    HordaSpawner::HordaAtual = wave;
    HordasStats::qtdKills = kills;
    GameObject& panel = world.CreateObject("panel");
    // The panel stays inactive while its labels are attached, so that the activation at the end
    // finds every reference in place.
    panel.SetActive(false);
    auto& end = panel.AddComponent<GameOverHordas>();
    end.txtWaveReached = &world.CreateObject("wave").AddComponent<engine::Label>();
    end.txtEliminations = &world.CreateObject("kills").AddComponent<engine::Label>();
    end.txtZOVURI = &world.CreateObject("coins").AddComponent<engine::Label>();
    cheat_ = &world.CreateObject("cheat");
    cheat_->SetActive(false);
    end.txtCheat = cheat_;
    panel.SetActive(true);
    return end;
  }
  // Other kinds of report, such as achievements, are filtered out; the order of the reports is
  // kept.
  std::vector<std::pair<std::string, std::int64_t>> Scores() const {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& r : engine::ServiceReports::All())
      if (r.kind == engine::ServiceReport::Kind::Score) out.emplace_back(r.id, r.score);
    return out;
  }
  GameObject* cheat_ = nullptr;
};

TEST_F(HordeRunEndTest, TenCoinsPerWaveCountedUpAndTheBestWaveKeptOnlyWhenBeaten) {
  struct Case { int storedBest, wave, best; };
  // The stored best is absent in effect (0), lower, equal and higher than wave 7. Only the last
  // case keeps its old value, 9.
  for (Case c : {Case{0, 7, 7}, {3, 7, 7}, {7, 7, 7}, {9, 7, 9}}) {
    // All cases share one test, so storage and reports start afresh here; otherwise coins and
    // scores would add up from case to case.
    engine::SavedData::OpenInMemory();
    engine::ServiceReports::Clear();
    Chaves::wave.Gravar(c.storedBest);
    Chaves::Moedas.Gravar(5);
    Chaves::qtdKills.Gravar(100);
    GameOverHordas& end = ShowPanel(c.wave, 42);
    // Wave 7 at ten coins each gives 70; with the 5 already stored that makes 75, and 100 + 42
    // kills make 142.
    EXPECT_EQ(end.qtdMoedas, 70);
    EXPECT_EQ(Chaves::Moedas.Ler(), 75) << "coins are stored at once";
    EXPECT_EQ(Chaves::wave.Ler(), c.best) << c.storedBest;
    EXPECT_EQ(Chaves::qtdKills.Ler(), 142);
    // The score sent is the best wave after the update, not the wave just reached: a stored 9 is
    // sent again after a run to wave 7.
    EXPECT_EQ(Scores(), (std::vector<std::pair<std::string, std::int64_t>>{
                            {std::string(GPGSIds::leaderboard_waves_leaderboard), c.best}}));
    EXPECT_EQ(end.txtWaveReached->text(), "7");
    EXPECT_EQ(end.txtEliminations->text(), "Eliminated: 42 viruses!");
    EXPECT_EQ(end.txtZOVURI->text(), "0 ZOvuri");
    EXPECT_FALSE(cheat_->activeSelf());
    Run(3.5f);
    EXPECT_EQ(end.txtZOVURI->text(), "70 ZOvuri");
    end.gameObject().SetActive(false);
  }
}

TEST_F(HordeRunEndTest, ThePanelAndTheWaveLabelReadPortugueseOnlyOnAPortugueseDevice) {
  // Spanish and French must fall back to the English texts.
  for (const char* lingua : {"Portuguese", "Spanish", "French", "English"}) {
    const bool pt = std::string(lingua) == "Portuguese";
    engine::System::OverrideLanguage(lingua);
    GameOverHordas& end = ShowPanel(4, 12);
    EXPECT_EQ(end.txtEliminations->text(), pt ? "Eliminou: 12 viruses!" : "Eliminated: 12 viruses!") << lingua;
    EXPECT_EQ(HordaSpawner::TextoHorda(lingua, 4), pt ? "Horda: 4" : "Wave: 4");
    end.gameObject().SetActive(false);
  }
  engine::System::OverrideLanguage("");
}

TEST_F(HordeRunEndTest, ACheatNameCountsTheCoinsUpButStoresNothing) {
  Chaves::name.Gravar("Blastking");
  // Wave 7 would beat this 2, and the coins and kills would grow too, so unchanged values show
  // that saving was skipped.
  Chaves::wave.Gravar(2);
  Chaves::Moedas.Gravar(5);
  Chaves::qtdKills.Gravar(100);
  GameOverHordas& end = ShowPanel(7, 42);
  EXPECT_TRUE(cheat_->activeSelf());
  EXPECT_EQ(Chaves::Moedas.Ler(), 5);
  EXPECT_EQ(Chaves::wave.Ler(), 2);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 100);
  EXPECT_TRUE(Scores().empty());
  EXPECT_EQ(Achievements(),
            std::vector<std::string>{std::string(GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd)});
  Run(3.6f);
  EXPECT_EQ(end.txtZOVURI->text(), "70 ZOvuri");
  EXPECT_EQ(end.txtWaveReached->text(), "7");
}

}  // namespace
}  // namespace swarmfire::testing
