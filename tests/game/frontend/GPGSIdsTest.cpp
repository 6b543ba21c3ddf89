/*
 * Checks the id constants against the console catalogue in both directions. The ids must be
 * unique, each must be found in the catalogue, and both sides must total 62, which leaves no room
 * for a catalogue entry without a constant. A second test ties score ordering to a single board.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/frontend/ConsoleServicos.h"
#include "game/frontend/GPGSIds.h"

namespace swarmfire {
namespace {

TEST(GPGSIdsTest, EveryConstantIsDistinctAndKnownToTheConsole) {
  const engine::GameServicesCatalogue catalogo = ConsoleServicos::Catalogo();
  std::set<std::string_view> ids;
  for (std::string_view id : GPGSIds::Conquistas) {
    EXPECT_TRUE(ids.insert(id).second) << id;
    const auto* a = catalogo.FindAchievement(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_FALSE(a->title.empty());
  }
  for (std::string_view id : GPGSIds::Leaderboards) {
    EXPECT_TRUE(ids.insert(id).second) << id;
    ASSERT_NE(catalogo.FindLeaderboard(id), nullptr) << id;
  }
  EXPECT_EQ(ids.size(), 62u);
  EXPECT_EQ(catalogo.achievements.size() + catalogo.leaderboards.size(), 62u);
}

TEST(GPGSIdsTest, OnlyTheBossDefeatTimeRanksLowestFirst) {
  const engine::GameServicesCatalogue catalogo = ConsoleServicos::Catalogo();
  for (const auto& board : catalogo.leaderboards) {
    // True for one id, so the comparison fails both when another board ranks lowest first and when
    // this one does not.
    const bool fastestFirst = board.id == GPGSIds::leaderboard_best_boss_defeat_time;
    EXPECT_EQ(board.order == engine::ScoreOrder::LowerIsBetter, fastestFirst) << board.id;
  }
}

}  // namespace
}  // namespace swarmfire
