#pragma once
// One headless launch of the game in a scene, with its own data folder, a timed script and a
// dump at exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace swarmfire::testing {

/// Runs `scene` for `seconds` with seed 9 and `extra` flags; files are named after `name` in the
/// test's temporary folder. Returns the dump.
inline nlohmann::json LaunchGame(const std::string& scene, const std::string& dataDir, const std::string& script,
                                 double seconds, const std::string& name, const std::string& extra = "") {
  const std::string dir = ::testing::TempDir();
  const std::string scriptPath = dir + name + ".script", dumpPath = dir + name + ".json";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string(SWARMFIRE_BIN) + " --headless --scene " + scene + " --seed 9 --log-level warn" +
                              " --data-dir " + dataDir + " --seconds " + std::to_string(seconds) + " --script " +
                              scriptPath + " --dump " + dumpPath + " " + extra + " >" + dir + name + ".log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return nlohmann::json::parse(std::ifstream(dumpPath));
}

}  // namespace swarmfire::testing
