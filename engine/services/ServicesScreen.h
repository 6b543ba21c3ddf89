#pragma once
// What an open platform screen lists: one row per achievement or leaderboard, in catalogue order.
#include <string>
#include <vector>

namespace engine {

struct ServicesScreenRow {
  std::string title;
  std::string value;     // "Unlocked" / "Locked", or the best score, or "No score yet"
  bool reached = false;  // unlocked, or has a score
};

struct ServicesScreen {
  enum class Kind { Achievements, Leaderboards };
  Kind kind = Kind::Achievements;
  std::string title;  // "Achievements" or "Leaderboards"
  std::vector<ServicesScreenRow> rows;
};

}  // namespace engine
