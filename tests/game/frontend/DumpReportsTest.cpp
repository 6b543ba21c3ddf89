// What the program's dump lists under "reports": every call, in order, with the platform's answer.
#include <gtest/gtest.h>

#include "app/swarmfire/Dump.h"
#include "app/swarmfire/GameServicesSetup.h"
#include "engine/core/World.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"

namespace swarmfire {
namespace {

// Follows two reports from the game's calls to the dump's JSON while the services are offline. A
// refused report must still be listed, with its status, so that the dump shows what the game tried
// to send.
TEST(DumpReportsTest, OfflineRunListsEveryReportAsUnavailableInOrder) {
  engine::SavedData::OpenInMemory();
  // The list is shared by the whole program, and entries left from before would break the exact
  // comparison below.
  engine::ServiceReports::Clear();
  Options options;
  options.offlineServices = true;
  OpenGameServices(options);
  engine::World world;
  engine::GameObject& google = world.CreateObject("PlayGames");
  google.SetTag("google");
  google.AddComponent<PlayGamesScript>();
  world.Frame(1.0 / 60);
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_played_extreme_mode);
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_extreme_highscore, 9001);

  const nlohmann::json dump = BuildDump(world);
  EXPECT_EQ(dump["reportsDropped"], 0);
  const nlohmann::json& reports = dump["reports"];
  // Compares the array as a whole, so order, extra entries and extra fields all count; the order
  // of keys within an object does not.
  EXPECT_EQ(reports, nlohmann::json::parse(R"([
    {"kind": "achievement", "id": "achievement.played_extreme_mode", "status": "unavailable"},
    {"kind": "score", "id": "leaderboard.extreme_highscore", "score": 9001, "status": "unavailable"}
  ])"));
  // The installed services and the reports outlive this test's world, so both are removed for the
  // tests that follow.
  engine::GameServices::Install(nullptr);
  engine::ServiceReports::Clear();
}

}  // namespace
}  // namespace swarmfire
