/*
 * Keeps purchases awaiting an answer as rows of one SQLite table. Open tries the file in the data
 * folder and falls back to an in-memory record when a step fails, so its result is never null. Add
 * inserts a row and returns its key, Remove deletes by that key, and All reads back the rows still
 * left. Each object owns its connection and closes it when destroyed.
 */
#include "engine/services/PendingPurchases.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 50;

// AUTOINCREMENT keeps the number of a deleted row from being given out again, so a transaction
// number names one purchase for the life of the file. The version is set in the same transaction
// as the table, so neither is stored without the other.
constexpr const char* kSchema =
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS pending (tx INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(PendingPurchases::kSchemaVersion == 1, "update the schema script");

// Empty on success, else why the file cannot be used.
std::string SetUp(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_stmt* version = nullptr;
  // Opening a database does not read it, so a file that is not SQLite is first noticed by this
  // query.
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  const int found = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : -1;
  sqlite3_finalize(version);
  if (found < 0) return sqlite3_errmsg(db);
  if (found > PendingPurchases::kSchemaVersion)
    return "written by a newer build (layout " + std::to_string(found) + ")";
  char* message = nullptr;
  // The layout is written once: a launch that finds it writes nothing, so it never waits for the disk.
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kSchema}) {
    if (sql == kSchema && found == PendingPurchases::kSchemaVersion) break;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      std::string error = message ? message : sqlite3_errmsg(db);
      sqlite3_free(message);
      // A script that fails halfway leaves its transaction open. The error text is copied first,
      // since this call replaces the connection's message.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return error;
    }
  }
  return "";
}

}  // namespace

std::unique_ptr<PendingPurchases> PendingPurchases::Open(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  sqlite3* db = nullptr;
  std::string error;
  // A first launch opens its data folder on several threads at once: none may count on another
  // having made it.
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec)
    error = ec.message();
  else if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
           SQLITE_OK)
    error = db ? sqlite3_errmsg(db) : "out of memory";
  else
    error = SetUp(db);
  if (error.empty()) return std::unique_ptr<PendingPurchases>(new PendingPurchases(db, true));
  // A failed open can still leave a handle to release; closing null does nothing.
  sqlite3_close(db);
  spdlog::warn("test store: {} cannot be used ({}); purchases are kept in memory this session", file.string(), error);
  return InMemory();
}

std::unique_ptr<PendingPurchases> PendingPurchases::InMemory() {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  SetUp(db);
  return std::unique_ptr<PendingPurchases>(new PendingPurchases(db, false));
}

PendingPurchases::~PendingPurchases() { sqlite3_close(db_); }

std::optional<std::int64_t> PendingPurchases::Add(const std::string& productId) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<std::int64_t> tx;
  if (sqlite3_prepare_v2(db_, "INSERT INTO pending (product) VALUES (?1)", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, productId.data(), static_cast<int>(productId.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_DONE) tx = sqlite3_last_insert_rowid(db_);
  }
  // Logged before the statement is finalized, while the connection still holds the insert's error.
  if (!tx) spdlog::warn("test store: the purchase of {} could not be recorded: {}", productId, sqlite3_errmsg(db_));
  sqlite3_finalize(stmt);
  return tx;
}

void PendingPurchases::Remove(std::int64_t transaction) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "DELETE FROM pending WHERE tx = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(stmt, 1, transaction);
    if (sqlite3_step(stmt) != SQLITE_DONE)
      spdlog::warn("test store: purchase {} stays pending: {}", transaction, sqlite3_errmsg(db_));
  }
  sqlite3_finalize(stmt);
}

std::vector<PendingPurchases::Purchase> PendingPurchases::All() const {
  std::vector<Purchase> all;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT tx, product FROM pending ORDER BY tx", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      // SQLite owns this text only until the next step, so it is copied into the Purchase at once.
      const unsigned char* text = sqlite3_column_text(stmt, 1);
      all.push_back({sqlite3_column_int64(stmt, 0), text ? reinterpret_cast<const char*>(text) : ""});
    }
  sqlite3_finalize(stmt);
  return all;
}

}  // namespace engine
