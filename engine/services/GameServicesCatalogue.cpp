/*
 * Looks up definitions by a linear search on their id, and turns raw scores into display text.
 */
#include "engine/services/GameServicesCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

// The pointer refers into the vector, so it is valid only until `achievements` changes.
const AchievementDefinition* GameServicesCatalogue::FindAchievement(std::string_view id) const {
  auto it = std::find_if(achievements.begin(), achievements.end(), [id](const auto& a) { return a.id == id; });
  return it == achievements.end() ? nullptr : &*it;
}

const LeaderboardDefinition* GameServicesCatalogue::FindLeaderboard(std::string_view id) const {
  auto it = std::find_if(leaderboards.begin(), leaderboards.end(), [id](const auto& l) { return l.id == id; });
  return it == leaderboards.end() ? nullptr : &*it;
}

std::string FormatScore(long long score, ScoreFormat format) {
  const char* sign = score < 0 ? "-" : "";
  // Negating as unsigned keeps the lowest long long correct; its positive value would not fit the
  // signed type.
  const unsigned long long magnitude = score < 0 ? 0ull - static_cast<unsigned long long>(score) : score;
  if (format == ScoreFormat::Milliseconds) {
    const unsigned long long seconds = magnitude / 1000;
    // 65400 gives 65 seconds and 400 left over: "1:05.400".
    return fmt::format("{}{}:{:02}.{:03}", sign, seconds / 60, seconds % 60, magnitude % 1000);
  }
  const std::string digits = std::to_string(magnitude);
  std::string grouped = sign;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For "1234" a comma goes in at i = 1, where three digits remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace engine
