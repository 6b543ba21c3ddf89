#pragma once
// One headless launch of the game in a scene, with a timed script and a dump at exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace swarmfire::testing {

/// Runs `scene` for `seconds` with seed 9 and `extra` flags, keeping its saved data in
/// `folder`/data (so launches in one folder share it) and its script, dump and log in `folder`,
/// named after `name`. Returns the dump.
inline nlohmann::json LaunchGame(const std::string& scene, const std::string& folder, const std::string& script,
                                 double seconds, const std::string& name, const std::string& extra = "") {
  const std::string base = folder + "/" + name;
  std::ofstream(base + ".script") << script;
  const std::string command = std::string(SWARMFIRE_BIN) + " --headless --scene " + scene + " --seed 9 --log-level warn" +
                              " --data-dir " + folder + "/data --seconds " + std::to_string(seconds) + " --script " +
                              base + ".script --dump " + base + ".json " + extra + " >" + base + ".log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return nlohmann::json::parse(std::ifstream(base + ".json"));
}

}  // namespace swarmfire::testing
