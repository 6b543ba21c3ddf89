// Horde mode through the program's own flags, script and dump.
#include <gtest/gtest.h>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire::testing {
namespace {

// Checks horde mode at its two ends: the tutorial that holds back the first wave, and the payout
// once the portal is lost. Stored values steer each launch: without tutoHorda the tutorial comes
// up, while the second test presets it to 1 so that the waves start unaided. Every test has its
// own data folder, so prefs found in a dump were either passed with --pref or written by that run.
TEST(HordaRun, TheFirstRunWaitsOnTheTutorialUntilItIsClosed) {
  engine::test::TempDirectory folder;
  const std::string dir = folder.Path().string();
  auto dump = LaunchGame(folder.Path(), folder.Path() / "data", "GameHorda",
                         "at 1 dump " + dir + "/paused.json\nat 1.5 tap ScriptTutoHorda.ViuTuto\n", 2.5, "horda-tutorial");
  auto paused = nlohmann::json::parse(std::ifstream(dir + "/paused.json"));
  EXPECT_TRUE(paused["objects"]["ScriptTutoHorda.telaTuto"]["active"].get<bool>());
  EXPECT_FALSE(paused["objects"]["HordaSpawner.txtNumeroHorda"]["active"].get<bool>());
  // Merely showing the tutorial must not mark it as seen; the value appears only after the tap at
  // 1.5.
  EXPECT_FALSE(paused["prefs"].contains("tutoHorda"));
  EXPECT_FALSE(dump["objects"]["ScriptTutoHorda.telaTuto"]["active"].get<bool>());
  EXPECT_EQ(dump["prefs"]["tutoHorda"]["value"], 1);
  EXPECT_TRUE(dump["objects"]["HordaSpawner.txtNumeroHorda"]["active"].get<bool>());
  EXPECT_EQ(dump["objects"]["HordaSpawner.txtNumeroHorda"]["text"], "Wave: 1");
  // The run ends one second after the tap, while the countdown is still on its first number; a
  // longer run would need another text here.
  EXPECT_EQ(dump["objects"]["HordaSpawner.txtCountDown"]["text"], "3!");
  EXPECT_EQ(dump["statics"]["HordaSpawner.HordaAtual"], 1);
  EXPECT_EQ(dump["statics"]["PortalScript.PortalLife"], 20);
  EXPECT_EQ(dump["objects"]["PortalScript.txtVidaPortal"]["text"], "20");
  EXPECT_EQ(dump["objects"]["HordasStats.txtLife"]["text"], "Lifes: 3");
  EXPECT_EQ(dump["objects"]["HordasStats.txtNumKills"]["text"], "Eliminations: 0");
}

TEST(HordaRun, AnUndefendedPortalFallsAndThePanelPaysTenCoinsAWave) {
  engine::test::TempDirectory folder;
  // The ship hides in a corner and never fires.
  auto dump = LaunchGame(folder.Path(), folder.Path() / "data", "GameHorda", "at 0 stick -0.7 -1\nat 1.2 stick 0 0\n", 90,
                         "horda-portal", "--pref tutoHorda=int:1 --pref Moedas=int:5");
  EXPECT_TRUE(dump["statics"]["VelocidadeInimigos.GameOver"].get<bool>());
  EXPECT_EQ(dump["statics"]["PortalScript.PortalLife"], 0);
  EXPECT_EQ(dump["objects"]["PortalScript.txtVidaPortal"]["text"], "0");
  EXPECT_FALSE(dump["objects"]["PortalScript.portalRender"]["active"].get<bool>());
  EXPECT_FALSE(dump["objects"]["HordasStats.TelaGamePlay"]["active"].get<bool>());
  EXPECT_TRUE(dump["objects"]["HordasStats.telaGameOver"]["active"].get<bool>());
  // How many waves the portal lasts is left open, so the expected values below are worked out from
  // the wave reached.
  const int wave = dump["statics"]["HordaSpawner.HordaAtual"];
  // From wave 2 on, a flat ten coins would no longer pass for ten a wave.
  EXPECT_GE(wave, 2);
  EXPECT_EQ(dump["prefs"]["wave"]["value"], wave);
  // Starts from the 5 coins preset above: wave 3 would store 5 + 30 = 35, while the panel shows
  // only the 30 earned.
  EXPECT_EQ(dump["prefs"]["Moedas"]["value"], 5 + 10 * wave);
  EXPECT_EQ(dump["objects"]["GameOverHordas.txtWaveReached"]["text"], std::to_string(wave));
  EXPECT_EQ(dump["objects"]["GameOverHordas.txtZOVURI"]["text"], std::to_string(10 * wave) + " ZOvuri");
  EXPECT_EQ(dump["objects"]["GameOverHordas.txtEliminations"]["text"], "Eliminated: 0 viruses!");
  EXPECT_FALSE(dump["objects"]["GameOverHordas.txtCheat"]["active"].get<bool>());
}

}  // namespace
}  // namespace swarmfire::testing
