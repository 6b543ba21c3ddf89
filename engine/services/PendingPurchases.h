#pragma once
// The local test store's record of purchases the player confirmed but the game has not yet
// answered Complete, in its own SQLite file beside the saved data: a purchase confirmed just
// before the game dies is delivered again at the next start. WAL journal, synchronous=FULL (the
// confirmation must survive a power cut), layout version in user_version. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class PendingPurchases {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "test-store.db";

  struct Purchase {
    std::int64_t transaction;
    std::string productId;
  };

  /// Opens or creates the file in `dataDir`; a file that cannot be used is left as it is and the
  /// session keeps its record in memory (the reason is logged).
  static std::unique_ptr<PendingPurchases> Open(const std::filesystem::path& dataDir);
  static std::unique_ptr<PendingPurchases> InMemory();

  PendingPurchases(const PendingPurchases&) = delete;
  PendingPurchases& operator=(const PendingPurchases&) = delete;
  ~PendingPurchases();

  /// Records a confirmed purchase; its transaction number, or nothing when the write failed.
  std::optional<std::int64_t> Add(const std::string& productId);
  void Remove(std::int64_t transaction);
  /// Oldest first.
  std::vector<Purchase> All() const;
  bool persistent() const { return persistent_; }

 private:
  PendingPurchases(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

  sqlite3* db_;
  bool persistent_;
};

}  // namespace engine
