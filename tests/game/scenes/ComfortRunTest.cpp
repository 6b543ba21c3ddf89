// Reduced flashes and camera shake are for the eyes only: a seeded run plays the same with them.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace {

TEST(ComfortRun, ReducedOrNoFlashesAndShakeLeaveTheRunUnchanged) {
  engine::test::TempDirectory folder;
  nlohmann::json full;
  for (const char* nivel : {"0", "1", "2"}) {
    SCOPED_TRACE(nivel);
    const std::string settings = std::string("--pref reduzirFlash=int:") + nivel + " --pref reduzirTremor=int:" + nivel;
    // The autopilot plays until the ship dies: shots, blasts, pickups, the death flash and the run
    // end. The extreme run, so that the ship dies well inside the time however well it flies.
    nlohmann::json dump = swarmfire::testing::LaunchGame(folder.Path(), folder.Path() / (std::string("data") + nivel), "GameExtreme", "",
                                                         240, std::string("run") + nivel,
                                                         "--bot --pref tutorial=int:1 " + settings);
    dump.erase("log");
    dump["prefs"].erase("reduzirFlash");
    dump["prefs"].erase("reduzirTremor");
    EXPECT_TRUE(dump["statics"]["VelocidadeInimigos.GameOver"].get<bool>()) << "the run should reach its end";
    if (full.is_null())
      full = dump;
    else
      EXPECT_EQ(dump, full) << nlohmann::json::diff(full, dump).dump(1);
  }
}

}  // namespace
