#pragma once
// The console-side settings of a game: every achievement and leaderboard it may report to, with
// the title the platform screens show and how each leaderboard ranks scores.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScoreOrder { HigherIsBetter, LowerIsBetter };
enum class ScoreFormat { Count, Milliseconds };

struct AchievementDefinition {
  std::string id;
  std::string title;
};

struct LeaderboardDefinition {
  std::string id;
  std::string title;
  ScoreOrder order = ScoreOrder::HigherIsBetter;
  ScoreFormat format = ScoreFormat::Count;
};

struct GameServicesCatalogue {
  std::vector<AchievementDefinition> achievements;
  std::vector<LeaderboardDefinition> leaderboards;

  const AchievementDefinition* FindAchievement(std::string_view id) const;
  const LeaderboardDefinition* FindLeaderboard(std::string_view id) const;
};

/// A score as a leaderboard screen shows it: "1,234" for counts, "1:05.400" for milliseconds.
std::string FormatScore(long long score, ScoreFormat format);

}  // namespace engine
