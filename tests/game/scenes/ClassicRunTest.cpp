// The classic run end to end, as a player goes through it, in two launches of the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Launch(const std::string& dataDir, const std::string& script, double seconds, const std::string& name) {
  const std::string dir = ::testing::TempDir();
  const std::string scriptPath = dir + name + ".script", dumpPath = dir + name + ".json";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string(SWARMFIRE_BIN) + " --headless --scene Game --seed 9 --log-level warn" +
                              " --data-dir " + dataDir + " --seconds " + std::to_string(seconds) + " --script " +
                              scriptPath + " --dump " + dumpPath + " >" + dir + name + ".log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return nlohmann::json::parse(std::ifstream(dumpPath));
}

TEST(ClassicRun, TutorialOnceThenDeathPanelAndStoredProgressSurviveARestart) {
  const std::string data = ::testing::TempDir() + "classic-run-data";
  std::system(("rm -rf " + data).c_str());

  // First launch: the tutorial is up and holds the run; the player closes it, switches fire on
  // and waits in the middle until the swarm arrives.
  auto first = Launch(data, "at 1 dump " + ::testing::TempDir() + "tutorial.json\n"
                                "at 1.5 tap SpawnerInimigos.FecharTuto\nat 1.6 key Space\n",
                      40, "first");
  auto tutorial = nlohmann::json::parse(std::ifstream(::testing::TempDir() + "tutorial.json"));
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
  EXPECT_FALSE(std::filesystem::exists(data + "/cache")) << "art made in a headless run";
  bool reportedRunEnd = false;
  for (auto& r : first["reports"]) reportedRunEnd |= r["id"].get<std::string>().find("first_one") != std::string::npos;
  EXPECT_TRUE(reportedRunEnd);

  // Second launch: no tutorial, and what the first run stored is still there.
  auto second = Launch(data, "", 1, "second");
  EXPECT_FALSE(second["statics"]["SpawnerInimigos.isTutorial"].get<bool>());
  EXPECT_FALSE(second["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  EXPECT_EQ(second["prefs"]["tutorial"]["value"], 1);
  EXPECT_EQ(second["prefs"]["qtdKills"], first["prefs"]["qtdKills"]);
}

}  // namespace
