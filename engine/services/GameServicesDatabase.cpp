/*
 * Stores unlocks and best scores in SQLite, on disk when the file passes its checks and in memory
 * otherwise. Open runs SetUp, which reads the version, the file's integrity and the table layouts
 * before it changes the journal mode or creates tables. Any error text from that path closes the
 * handle and falls back to InMemory. Afterwards each read or write prepares its own short-lived
 * Statement, and the uniqueness and best-score rules are kept by the SQL itself.
 */
#include "engine/services/GameServicesDatabase.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <string>
#include <system_error>

namespace engine {
namespace {

// Another copy of the game may hold the file for a moment; never wait longer than this.
constexpr int kBusyTimeoutMs = 50;

// Tables that exist are left alone, so a launch that finds the layout stamped writes nothing
// and never waits for the disk.
constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT PRIMARY KEY NOT NULL, best INTEGER NOT NULL) WITHOUT ROWID;";
constexpr const char* kStamp = "PRAGMA user_version = 1;";
// The stamp above spells the version as literal text, so this stops the build if kSchemaVersion
// changes without it.
static_assert(GameServicesDatabase::kSchemaVersion == 1, "update the schema script");

// Owns one prepared statement and finalizes it on leaving scope. A failed prepare leaves `stmt_`
// null: Bind then does nothing and Step returns SQLITE_ERROR, so callers need to check Step alone.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  void Bind(int i, std::string_view text) {
    // The length is passed because a string_view need not end in a zero. SQLITE_TRANSIENT makes
    // SQLite copy the text, so it may go away before Step.
    if (stmt_) sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int i, std::int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, value);
  }
  /// SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  // Columns may be read only after Step has returned SQLITE_ROW; there is no null check here.
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // SQLite returns a null pointer for a NULL column, which becomes an empty string.
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Empty on success, else SQLite's message.
std::string Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return "";
  std::string error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  // A script that fails between BEGIN and COMMIT leaves its transaction open, so it is undone
  // here. With none open this fails harmlessly and the result is ignored. The message was copied
  // beforehand, as this call would replace it.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return error;
}

// Empty when every table of ours that exists has the columns we use.
std::string ForeignTables(sqlite3* db) {
  const struct {
    const char* table;
    const char* probe;
  } tables[] = {{"achievements", "SELECT id FROM achievements LIMIT 0"},
                {"scores", "SELECT leaderboard, best FROM scores LIMIT 0"}};
  for (const auto& t : tables) {
    Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    exists.Bind(1, std::string_view(t.table));
    // A table that does not exist yet is no conflict; the schema script creates it later.
    if (exists.Step() != SQLITE_ROW) continue;
    Statement probe(db, t.probe);
    // LIMIT 0 yields no rows, so a matching table goes straight to SQLITE_DONE. A missing column
    // already fails the prepare, and Step reports that as an error.
    if (probe.Step() != SQLITE_DONE) return "table " + std::string(t.table) + " has another layout: " + probe.Error();
  }
  return "";
}

// Checks the whole file before anything is written to it, then sets it up. Empty on success.
std::string SetUp(sqlite3* db) {
  // Comes first so that every later statement waits for a lock by the same limit.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  int version = 0;
  {
    // The inner scope finalizes the statement before the next step, so no open read stands in the
    // way of the journal change below.
    Statement read(db, "PRAGMA user_version");
    if (read.Step() != SQLITE_ROW) return read.Error();
    version = read.Int(0);
    // A new file reads as 0 and passes; with kSchemaVersion at 1, a file stamped 2 is refused.
    if (version > GameServicesDatabase::kSchemaVersion)
      return "it was written by a newer build (layout " + std::to_string(version) + ")";
  }
  {
    Statement check(db, "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW) return check.Error();
    // A sound file gives the single row "ok"; otherwise the first row describes a problem, and
    // that text is reported.
    if (std::string verdict = check.Text(0); verdict != "ok") return "damaged: " + verdict;
  }
  // A file of our version whose tables have another shape is not ours either.
  if (std::string error = ForeignTables(db); !error.empty()) return error;
  {
    Statement wal(db, "PRAGMA journal_mode=WAL");
    if (wal.Step() != SQLITE_ROW) return wal.Error();
  }
  if (std::string error = Exec(db, "PRAGMA synchronous=NORMAL"); !error.empty()) return error;
  const bool stamped = version == GameServicesDatabase::kSchemaVersion;
  // Tables and stamp share one transaction, so a launch cut short cannot leave a stamped file
  // without its tables.
  const std::string schema = std::string("BEGIN;") + kTables + (stamped ? "" : kStamp) + "COMMIT;";
  if (std::string error = Exec(db, schema.c_str()); !error.empty()) return error;
  return "";
}

sqlite3* OpenMemory() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK || !SetUp(db).empty()) {
    // SQLite can hand back a handle even when opening fails, so it is closed on both failure
    // paths; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

std::unique_ptr<GameServicesDatabase> GameServicesDatabase::InMemory() {
  sqlite3* db = OpenMemory();
  if (!db) return nullptr;
  return std::unique_ptr<GameServicesDatabase>(new GameServicesDatabase(db, false));
}

std::unique_ptr<GameServicesDatabase> GameServicesDatabase::Open(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::string error;
  if (ec) {
    error = ec.message();
  } else {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK)
      error = SetUp(db);
    else
      error = db ? sqlite3_errmsg(db) : "out of memory";
    if (error.empty()) return std::unique_ptr<GameServicesDatabase>(new GameServicesDatabase(db, true));
    sqlite3_close(db);
  }
  spdlog::error(
      "game services: cannot use {} ({}); it is left untouched and this session's unlocks and "
      "scores will not be kept",
      file.string(), error);
  return InMemory();
}

GameServicesDatabase::~GameServicesDatabase() { sqlite3_close(db_); }

bool GameServicesDatabase::Unlock(std::string_view id) {
  Statement insert(db_, "INSERT INTO achievements (id) VALUES (?1) ON CONFLICT (id) DO NOTHING");
  insert.Bind(1, id);
  // An id that is already stored hits DO NOTHING and still ends in SQLITE_DONE, so a repeat unlock
  // also returns true.
  if (insert.Step() == SQLITE_DONE) return true;
  spdlog::warn("game services: could not store achievement {} ({})", id, insert.Error());
  return false;
}

bool GameServicesDatabase::IsUnlocked(std::string_view id) const {
  Statement select(db_, "SELECT 1 FROM achievements WHERE id = ?1");
  select.Bind(1, id);
  return select.Step() == SQLITE_ROW;
}

// The comparison runs inside the upsert, so no separate read is needed. With 500 stored and
// HigherIsBetter, 400 or another 500 fails the WHERE and the row stays, yet Step gives SQLITE_DONE
// and the result is true. True therefore does not mean a new best.
bool GameServicesDatabase::Submit(std::string_view leaderboardId, std::int64_t score, ScoreOrder order) {
  const char* sql = order == ScoreOrder::LowerIsBetter
                        ? "INSERT INTO scores (leaderboard, best) VALUES (?1, ?2) ON CONFLICT (leaderboard) "
                          "DO UPDATE SET best = excluded.best WHERE excluded.best < scores.best"
                        : "INSERT INTO scores (leaderboard, best) VALUES (?1, ?2) ON CONFLICT (leaderboard) "
                          "DO UPDATE SET best = excluded.best WHERE excluded.best > scores.best";
  Statement upsert(db_, sql);
  upsert.Bind(1, leaderboardId);
  upsert.Bind(2, score);
  if (upsert.Step() == SQLITE_DONE) return true;
  spdlog::warn("game services: could not store a score on {} ({})", leaderboardId, upsert.Error());
  return false;
}

std::optional<std::int64_t> GameServicesDatabase::Best(std::string_view leaderboardId) const {
  Statement select(db_, "SELECT best FROM scores WHERE leaderboard = ?1");
  select.Bind(1, leaderboardId);
  // A failed read gives the same empty result as a leaderboard without a score.
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Int(0);
}

}  // namespace engine
