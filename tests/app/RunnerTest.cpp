#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/swarmfire/Runner.h"
#include "engine/core/RunState.h"
#include "game/scenes/Scenes.h"

namespace swarmfire {
namespace {

// Hash of everything a seeded run decides: names, activity and placement of every object.
size_t HashRun(uint32_t seed, int frames) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.seed = seed;
  Runner runner(options, {});
  for (int i = 0; i < frames; ++i) runner.Frame();
  size_t h = 0;
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  runner.world().ForEachObject([&](engine::GameObject& o) {
    engine::Vec3 p = o.transform().position();
    mix(std::hash<std::string>{}(o.name()));
    mix(std::hash<float>{}(p.x));
    mix(std::hash<float>{}(p.y));
    mix(o.activeInHierarchy());
  });
  return h;
}

TEST(RunnerTest, SeededRunIsDeterministic) {
  EXPECT_EQ(HashRun(1234, 600), HashRun(1234, 600));
  EXPECT_NE(HashRun(1234, 600), HashRun(4321, 600));
}

TEST(RunnerTest, SecondsCountUnscaledTimeAndScriptCanQuitEarly) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.seconds = 2.0;
  Runner paused(options, {});
  engine::Time::SetTimeScale(0);  // a paused game still runs out
  EXPECT_EQ(paused.Run(), 0);
  EXPECT_EQ(paused.world().clock().frameCount, 121);  // the start-up frame plus 2 s of frames
  engine::Time::SetTimeScale(1);

  auto script = ParseScript("at 0.5 quit");
  Runner quitting(options, script.steps);
  EXPECT_EQ(quitting.Run(), 0);
  EXPECT_NEAR(quitting.world().clock().unscaledTime, 0.5, 1.0 / 60);
}

std::string RunProgram(const std::string& args, int& exitCode) {
  std::string out = ::testing::TempDir() + "program-output.txt";
  int status = std::system((std::string(SWARMFIRE_BIN) + " " + args + " >" + out + " 2>&1").c_str());
  exitCode = WEXITSTATUS(status);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RunnerTest, ProgramRefusesABadScriptBeforeTheRunAndDumpsAtExit) {
  std::string dir = ::testing::TempDir();
  std::ofstream(dir + "bad-script.txt") << "at 0 stick 0 0\nat 1 fly away\n";
  int code = 0;
  std::string output = RunProgram("--headless --script " + dir + "bad-script.txt", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(output.find("line 2: unknown action 'fly'"), std::string::npos) << output;

  std::string dump = dir + "dump.json";
  RunProgram("--headless --seconds 600 --seed 5 --dump " + dump, code);
  ASSERT_EQ(code, 0);
  auto json = nlohmann::json::parse(std::ifstream(dump));
  EXPECT_EQ(json["scene"], "Startup");
  EXPECT_NEAR(json["time"].get<double>(), 600, 0.02);
  for (const char* key : {"frames", "statics", "prefs", "tags", "objects", "reports", "log"})
    EXPECT_TRUE(json.contains(key)) << key;

  RunProgram("--headless --seconds -1", code);
  EXPECT_EQ(code, 2);
}

TEST(RunnerTest, PrefsAreWrittenBeforeTheSceneAndABadOneWritesNothing) {
  std::string dir = ::testing::TempDir() + "prefs-data";
  std::string dump = ::testing::TempDir() + "prefs-dump.json";
  int code = 0;
  RunProgram("--headless --seconds 0.1 --data-dir " + dir + " --pref Moedas=int:5 --pref name=string:Ana", code);
  ASSERT_EQ(code, 0);
  std::string output =
      RunProgram("--headless --seconds 0.1 --data-dir " + dir + " --pref Moedas=int:9 --pref speed=int:5.0", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(output.find("5.0"), std::string::npos) << output;
  RunProgram("--headless --seconds 0.1 --data-dir " + dir + " --dump " + dump, code);
  auto prefs = nlohmann::json::parse(std::ifstream(dump))["prefs"];
  EXPECT_EQ(prefs["Moedas"]["value"], 5);
  EXPECT_EQ(prefs["Moedas"]["type"], "int");
  EXPECT_EQ(prefs["name"]["value"], "Ana");
  EXPECT_FALSE(prefs.contains("speed"));
}

}  // namespace
}  // namespace swarmfire
