#pragma once
// The local platform's own SQLite file, beside the saved data but never inside it: unlocked
// achievements and each leaderboard's best score. WAL journal, synchronous=NORMAL (a commit
// survives the game being killed), layout version in user_version. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/GameServicesCatalogue.h"

struct sqlite3;

namespace engine {

class GameServicesDatabase {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "game-services.db";

  /// Opens or creates the file in `dataDir`. A file that cannot be used (damaged, from a newer
  /// build, locked, unwritable folder) is left exactly as it is and the session keeps its state in
  /// memory; the reason is logged.
  static std::unique_ptr<GameServicesDatabase> Open(const std::filesystem::path& dataDir);
  /// A database that keeps nothing after exit.
  static std::unique_ptr<GameServicesDatabase> InMemory();

  GameServicesDatabase(const GameServicesDatabase&) = delete;
  GameServicesDatabase& operator=(const GameServicesDatabase&) = delete;
  ~GameServicesDatabase();

  /// True once the achievement is recorded as unlocked (also when it already was).
  bool Unlock(std::string_view id);
  bool IsUnlocked(std::string_view id) const;
  /// Keeps `score` when it beats the stored best by `order`, or when there is none. True unless
  /// the write failed.
  bool Submit(std::string_view leaderboardId, std::int64_t score, ScoreOrder order);
  std::optional<std::int64_t> Best(std::string_view leaderboardId) const;

  /// False when the state lives in memory only.
  bool persistent() const { return persistent_; }

 private:
  GameServicesDatabase(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

  sqlite3* db_;
  bool persistent_;
};

}  // namespace engine
