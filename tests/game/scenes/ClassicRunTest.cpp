// The classic run end to end, as a player goes through it, in two launches of the program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/store/TempDirectory.h"

namespace {

TEST(ClassicRun, TutorialOnceThenDeathPanelAndStoredProgressSurviveARestart) {
  engine::test::TempDirectory folder;
  const std::string dir = folder.Path().string();
  auto Launch = [&dir](const std::string& script, double seconds, const std::string& name) {
    return swarmfire::testing::LaunchGame("Game", dir, script, seconds, name);
  };

  // First launch: the tutorial is up and holds the run; the player closes it, switches fire on
  // and waits in the middle until the swarm arrives.
  auto first = Launch("at 1 dump " + dir + "/tutorial.json\nat 1.5 tap SpawnerInimigos.FecharTuto\nat 1.6 key Space\n",
                      40, "first");
  auto tutorial = nlohmann::json::parse(std::ifstream(dir + "/tutorial.json"));
  EXPECT_TRUE(tutorial["statics"]["SpawnerInimigos.isTutorial"].get<bool>());
  EXPECT_TRUE(tutorial["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  EXPECT_EQ(tutorial["tags"].value("Inimigo", 0), 0);

  EXPECT_TRUE(first["statics"]["VelocidadeInimigos.GameOver"].get<bool>());
  EXPECT_TRUE(first["objects"]["PlayerControl.TelaGameOver"]["active"].get<bool>());
  EXPECT_FALSE(first["objects"]["SpawnerInimigos.TelaGamePlay"]["active"].get<bool>());
  EXPECT_EQ(first["tags"].value("Inimigo", 0), 0);  // swept away
  const std::string points = first["objects"]["GameOverScript.txtPontos"]["text"];
  EXPECT_EQ(points.rfind("Points: ", 0), 0u) << points;
  EXPECT_EQ(first["prefs"]["tutorial"]["value"], 1);
  bool reportedRunEnd = false;
  for (auto& r : first["reports"]) reportedRunEnd |= r["id"].get<std::string>().find("first_one") != std::string::npos;
  EXPECT_TRUE(reportedRunEnd);

  // Second launch: no tutorial, and what the first run stored is still there.
  auto second = Launch("", 1, "second");
  EXPECT_FALSE(second["statics"]["SpawnerInimigos.isTutorial"].get<bool>());
  EXPECT_FALSE(second["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  EXPECT_EQ(second["prefs"]["tutorial"]["value"], 1);
  EXPECT_EQ(second["prefs"]["qtdKills"], first["prefs"]["qtdKills"]);
}

}  // namespace
