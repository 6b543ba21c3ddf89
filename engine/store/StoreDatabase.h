#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind a KeyValueStore: one table of typed values, each with a checksum of
// its row, WAL journal, synchronous=FULL, layout version in user_version. Keys and values are
// always bound parameters. Main thread only.
class StoreDatabase {
 public:
  // The layout this build reads and writes.
  static constexpr int kSchemaVersion = 2;

  using Rows = std::vector<std::pair<std::string, StoredValue>>;

  enum class Outcome {
    Ready,        // open for writing, rows loaded
    ReadOnly,     // rows loaded (as far as readable); the file must not, or cannot, be written
    Damaged,      // not a database, or corrupt: to be moved aside
    Unavailable,  // cannot be used now (locked, I/O error); nothing was touched
  };

  struct Opened {
    Outcome outcome = Outcome::Unavailable;
    std::unique_ptr<StoreDatabase> database;  // set only when Ready
    Rows rows;
    int version = 0;     // user_version found in the file
    std::string detail;  // why the outcome is not Ready
  };

  // Called when some rows are damaged, before anything is written: keeps a copy of the file as
  // it is and says whether it could. Only then are the damaged rows removed from the file.
  using KeepOriginal = std::function<bool()>;

  // Opens or creates `file` for reading and writing. Validates the whole file, its layout and
  // every row's checksum before anything is written to it, so a damaged file, or one that is
  // not ours, is left exactly as it was found; then makes one commit to be sure it can write.
  // Damaged rows read as absent (see KeepOriginal).
  static Opened Open(const std::filesystem::path& file, const KeepOriginal& keepOriginal);

  // Reads `file` without writing anything, for a data directory that cannot be written.
  // A missing file gives no rows.
  static Opened OpenReadOnly(const std::filesystem::path& file);

  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;
  ~StoreDatabase();

  // Writes one value in its own transaction; true once it is committed and synced.
  bool Write(std::string_view key, const StoredValue& value);

 private:
  StoreDatabase(sqlite3* db, sqlite3_stmt* upsert);

  sqlite3* db_;
  sqlite3_stmt* upsert_;
};

}  // namespace engine
