// The classic run end to end, as a player goes through it, in two launches of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace {

nlohmann::json Launch(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                      const std::string& script, double seconds, const std::string& name) {
  return swarmfire::testing::LaunchGame(folder, dataDir, "Game", script, seconds, name);
}

TEST(ClassicRun, TutorialOnceThenDeathPanelAndStoredProgressSurviveARestart) {
  engine::test::TempDirectory folder;
  const std::filesystem::path data = folder.Path() / "data";
  const std::filesystem::path tutorialDump = folder.Path() / "tutorial.json";

  // First launch: the tutorial is up and holds the run; the player closes it, switches fire on
  // and waits in the middle until the swarm arrives.
  auto first = Launch(folder.Path(), data,
                      "at 1 dump " + tutorialDump.string() + "\nat 1.5 tap SpawnerInimigos.FecharTuto\nat 1.6 key Space\n",
                      40, "first");
  auto tutorial = nlohmann::json::parse(std::ifstream(tutorialDump));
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
  // Headless, nothing is drawn or heard, so no picture or sound was ever made (made art is kept
  // in the cache folder beside the saved data).
  EXPECT_FALSE(std::filesystem::exists(data / "cache")) << "art made in a headless run";
  bool reportedRunEnd = false;
  for (auto& r : first["reports"]) reportedRunEnd |= r["id"].get<std::string>().find("first_one") != std::string::npos;
  EXPECT_TRUE(reportedRunEnd);

  // Second launch: no tutorial, and what the first run stored is still there.
  auto second = Launch(folder.Path(), data, "", 1, "second");
  EXPECT_FALSE(second["statics"]["SpawnerInimigos.isTutorial"].get<bool>());
  EXPECT_FALSE(second["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  EXPECT_EQ(second["prefs"]["tutorial"]["value"], 1);
  EXPECT_EQ(second["prefs"]["qtdKills"], first["prefs"]["qtdKills"]);
}

}  // namespace
