#pragma once
// One headless launch of the game in a scene, with a timed script and a dump at exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"

namespace swarmfire::testing {

/// Runs `scene` on `dataDir` with seed 9 and the shell words `extra`, its script and dump named
/// after `name` in `folder`. Returns the dump.
inline nlohmann::json LaunchGame(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                                 const std::string& scene, const std::string& script, double seconds,
                                 const std::string& name, const std::string& extra = "") {
  using engine::test::Quoted;
  const std::filesystem::path scriptPath = folder / (name + ".script"), dumpPath = folder / (name + ".json");
  std::ofstream(scriptPath) << script;
  const auto run = engine::test::RunGame(SWARMFIRE_BIN, dataDir, seconds,
                                         "--scene " + scene + " --seed 9 --log-level warn --script " +
                                             Quoted(scriptPath.string()) + " --dump " + Quoted(dumpPath.string()) +
                                             " " + extra);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return nlohmann::json::parse(std::ifstream(dumpPath));
}

}  // namespace swarmfire::testing
