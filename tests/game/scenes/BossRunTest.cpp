// Boss mode through the program's own flags, script and dump: the countdown brings the boss,
// and a ship that does nothing loses the duel and sees how long it lasted.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire::testing {
namespace {

TEST(BossRun, TheBossComesAtGoAndAShipThatStaysPutLosesAndIsShownTheTime) {
  engine::test::TempDirectory folder;
  const auto arrival = folder.Path() / "arrival.json";
  auto end = LaunchGame(folder.Path(), folder.Path() / "data", "GameBoss", "at 4.3 dump " + arrival.string() + "\n", 20,
                        "boss-loss", "--lang English --pref Moedas=int:7");
  auto at = nlohmann::json::parse(std::ifstream(arrival));
  EXPECT_EQ(at["tags"].value("boss", 0), 1);
  EXPECT_EQ(at["statics"]["VirusBoss.health"], 500.0);
  EXPECT_FALSE(at["statics"]["VirusBoss.podeAndar"].get<bool>());
  EXPECT_TRUE(at["statics"]["BossModeSpawner.Jogando"].get<bool>());
  EXPECT_EQ(at["objects"]["BossModeSpawner.txtCountdown"]["text"], "Go!");
  EXPECT_TRUE(at["objects"]["BossModeSpawner.vidaBoss"]["active"].get<bool>());

  EXPECT_TRUE(end["statics"]["VelocidadeInimigos.GameOver"].get<bool>());
  EXPECT_FALSE(end["statics"]["BossModeSpawner.matouBoss"].get<bool>());
  EXPECT_EQ(end["tags"].value("boss", 0), 0);  // removed by the death sweep
  EXPECT_TRUE(end["objects"]["PlayerControl.TelaGameOver"]["active"].get<bool>());
  EXPECT_EQ(end["objects"]["GameOverBossMode.txtMsgGameOver"]["text"], "You've been defeated by boss in:");
  const std::string shown = end["objects"]["GameOverBossMode.txtTempoJogo"]["text"];
  EXPECT_EQ(shown.rfind("0 m ", 0), 0u) << shown;
  EXPECT_GT(end["statics"]["BossModeSpawner.timer"].get<double>(), 12);  // it ran on after the death
  EXPECT_EQ(end["prefs"]["Moedas"]["value"], 7);
  EXPECT_FALSE(end["prefs"].contains("tempoBoss"));
  EXPECT_FALSE(end["prefs"].contains("bosscount"));
}

}  // namespace
}  // namespace swarmfire::testing
