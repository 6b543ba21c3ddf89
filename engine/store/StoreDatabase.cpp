#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE saved ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL,"
    " sum INTEGER NOT NULL"
    ") WITHOUT ROWID";
// Layout 1 had no checksums; its rows are trusted once and given theirs.
constexpr const char* kAddChecksums = "ALTER TABLE saved ADD COLUMN sum INTEGER NOT NULL DEFAULT 0";
constexpr const char* kSelectAll = "SELECT key, type, value, sum FROM saved";
constexpr const char* kSelectAllUnsummed = "SELECT key, type, value, 0 FROM saved";
constexpr const char* kUpsert =
    "INSERT INTO saved (key, type, value, sum) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum";
constexpr const char* kSetSum = "UPDATE saved SET sum = ?2 WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM saved WHERE key = ?1";
constexpr int kBusyTimeoutMs = 2000;
constexpr std::size_t kMaxVerdictLength = 200;

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite binds a null pointer as NULL, even with length 0; an empty view may carry one.
const char* TextPointer(std::string_view text) { return text.data() ? text.data() : ""; }

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db && sqlite3_errcode(db) == rc) {
    const std::string message = sqlite3_errmsg(db);
    if (message != text) text += " (" + message + ")";
  }
  return text;
}

struct Failure {
  int rc = SQLITE_OK;
  std::string detail;
  explicit operator bool() const { return rc != SQLITE_OK; }
};

Failure Fail(sqlite3* db, int rc) { return {rc, Describe(db, rc)}; }

Failure Prepare(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return rc == SQLITE_OK ? Failure{} : Fail(db, rc);
}

Failure Execute(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Failure{} : Fail(db, rc);
}

Failure QueryText(sqlite3* db, const char* sql, std::string& result) {
  Statement statement;
  if (auto failure = Prepare(db, sql, statement)) return failure;
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return Fail(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc);
  const auto* text = sqlite3_column_text(statement.get(), 0);
  result = text ? reinterpret_cast<const char*>(text) : "";
  return {};
}

Failure QueryInt(sqlite3* db, const char* sql, int& result) {
  std::string text;
  if (auto failure = QueryText(db, sql, text)) return failure;
  result = std::atoi(text.c_str());
  return {};
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

// CRC-32 (IEEE): any one damaged byte, or run of bytes up to 32 bits long, changes it.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  crc = ~crc;
  for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// The checksum kept beside each value: over the key, the type and the value as stored.
std::int64_t RowSum(std::string_view key, const StoredValue& value) {
  std::string bytes(key);
  bytes += '\0';
  bytes += TypeName(value);
  bytes += '\0';
  if (const auto* text = std::get_if<std::string>(&value)) {
    bytes += *text;
  } else {
    const std::uint32_t word = value.index() == 0 ? static_cast<std::uint32_t>(std::get<std::int32_t>(value))
                                                  : std::bit_cast<std::uint32_t>(std::get<float>(value));
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  }
  return Crc32(0, bytes);
}

// Turns one row back into a value; false for a row that does not fit the layout.
bool DecodeRow(sqlite3_stmt* statement, StoredValue& value) {
  const std::string type = ColumnBytes(statement, 1);
  const int storage = sqlite3_column_type(statement, 2);
  const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
  if (type == "int" && storage == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    value = static_cast<std::int32_t>(number);
    return true;
  }
  if (type == "float" && storage == SQLITE_INTEGER && number >= 0 &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
    return true;
  }
  if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
    value = ColumnBytes(statement, 2);
    return true;
  }
  return false;
}

// Reads every row of a file of layout `version`. A row that does not decode, or whose checksum
// does not match, is damaged: it is logged and goes to `damaged` instead, so it reads as its
// default. Fails when the table is not laid out as that version has it.
Failure LoadRows(sqlite3* db, int version, StoreDatabase::Rows& rows, StoreDatabase::Rows& damaged) {
  Statement statement;
  const bool summed = version >= 2;
  if (auto failure = Prepare(db, summed ? kSelectAll : kSelectAllUnsummed, statement)) return failure;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string key = ColumnBytes(statement.get(), 0);
    StoredValue value;
    const char* problem = nullptr;
    if (!DecodeRow(statement.get(), value)) {
      problem = "it does not match its type";
    } else if (summed && (sqlite3_column_type(statement.get(), 3) != SQLITE_INTEGER ||
                          sqlite3_column_int64(statement.get(), 3) != RowSum(key, value))) {
      problem = "its checksum does not match";
    }
    if (problem) {
      spdlog::error("saved data: the stored value of key \"{}\" is damaged ({}); it reads as its default", key,
                    problem);
    }
    (problem ? damaged : rows).emplace_back(std::move(key), std::move(value));
  }
  return rc == SQLITE_DONE ? Failure{} : Fail(db, rc);
}

// Runs `sql` for each row, its key bound as ?1 and its checksum, where the statement takes one, as ?2.
Failure ForEachRow(sqlite3* db, const char* sql, const StoreDatabase::Rows& rows) {
  Statement statement;
  if (auto failure = Prepare(db, sql, statement)) return failure;
  const bool takesSum = sqlite3_bind_parameter_count(statement.get()) >= 2;
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text64(statement.get(), 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (takesSum) sqlite3_bind_int64(statement.get(), 2, RowSum(key, value));
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) return Fail(db, rc);
    sqlite3_reset(statement.get());
  }
  return {};
}

// A full read of every page, done before the first write so a bad file stays untouched.
Failure CheckIntegrity(sqlite3* db) {
  Statement statement;
  if (auto failure = Prepare(db, "PRAGMA quick_check", statement)) return failure;
  int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return Fail(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc);
  const auto* first = sqlite3_column_text(statement.get(), 0);
  std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
  if (verdict == "ok") return {};
  // One log line: the report lists every bad page on lines of its own.
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  if (verdict.size() > kMaxVerdictLength) verdict = verdict.substr(0, kMaxVerdictLength) + "...";
  return {SQLITE_CORRUPT, "integrity check failed: " + verdict};
}

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

StoreDatabase::Outcome Classify(const std::filesystem::path& file, int rc) {
  if (IsDamage(rc)) return StoreDatabase::Outcome::Damaged;
  if ((rc & 0xff) != SQLITE_CANTOPEN) return StoreDatabase::Outcome::Unavailable;
  // Only something that is no regular file (a directory, say) is damaged. A regular one points
  // at a passing cause (no file handles left, permissions), and must not be moved aside for it.
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return StoreDatabase::Outcome::Unavailable;
  return status.type() == std::filesystem::file_type::regular ? StoreDatabase::Outcome::Unavailable
                                                               : StoreDatabase::Outcome::Damaged;
}

StoreDatabase::Opened Refuse(const std::filesystem::path& file, const Failure& failure) {
  StoreDatabase::Opened opened;
  opened.outcome = Classify(file, failure.rc);
  opened.detail = failure.detail;
  return opened;
}

Failure OpenConnection(const std::string& name, int flags, Connection& connection) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection.reset(raw);
  if (rc != SQLITE_OK) return Fail(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return {};
}

// "file:" URI of a path, so it can carry the immutable flag.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : std::filesystem::absolute(file).string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

StoreDatabase::Opened ReadWith(const std::string& name, int flags) {
  StoreDatabase::Opened opened;
  opened.outcome = StoreDatabase::Outcome::ReadOnly;
  Connection connection;
  Failure failure = OpenConnection(name, flags | SQLITE_OPEN_READONLY, connection);
  if (!failure) failure = CheckIntegrity(connection.get());
  if (!failure) failure = QueryInt(connection.get(), "PRAGMA user_version", opened.version);
  StoreDatabase::Rows damaged;
  if (!failure) failure = LoadRows(connection.get(), opened.version, opened.rows, damaged);
  if (failure) {
    opened.outcome = IsDamage(failure.rc) ? StoreDatabase::Outcome::Damaged : StoreDatabase::Outcome::Unavailable;
    opened.detail = failure.detail;
    opened.rows.clear();
  }
  return opened;
}

}  // namespace

StoreDatabase::StoreDatabase(sqlite3* db, sqlite3_stmt* upsert) : db_(db), upsert_(upsert) {}

StoreDatabase::~StoreDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

StoreDatabase::Opened StoreDatabase::Open(const std::filesystem::path& file, const KeepOriginal& keepOriginal) {
  Connection connection;
  if (auto failure = OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, connection)) {
    return Refuse(file, failure);
  }
  sqlite3* db = connection.get();
  // Until the file has passed its check, closing must not checkpoint a log into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  Opened opened;
  if (auto failure = CheckIntegrity(db)) return Refuse(file, failure);
  if (auto failure = QueryInt(db, "PRAGMA user_version", opened.version)) return Refuse(file, failure);

  Rows damaged;
  const bool newer = opened.version > kSchemaVersion;
  if (newer || sqlite3_db_readonly(db, "main") == 1) {
    if (auto failure = LoadRows(db, std::min(opened.version, kSchemaVersion), opened.rows, damaged)) {
      // A newer layout may not have our table; its rows are simply not ours to read.
      opened.rows.clear();
      opened.detail = failure.detail;
    }
    opened.outcome = Outcome::ReadOnly;
    return opened;
  }

  // The layout is checked before the first write, so a file that is not ours stays as it is.
  if (opened.version == 0) {
    int tables = 0;
    if (auto failure = QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables)) return Refuse(file, failure);
    if (tables > 0) return Refuse(file, {SQLITE_ERROR, "it holds tables but no saved-data layout version"});
  } else if (auto failure = LoadRows(db, opened.version, opened.rows, damaged)) {
    return Refuse(file, failure);
  }
  // Damaged rows are removed below; the file as it was is kept first, or they stay untouched.
  if (!damaged.empty() && !keepOriginal()) damaged.clear();

  std::string journal;
  if (auto failure = QueryText(db, "PRAGMA journal_mode=WAL", journal)) return Refuse(file, failure);
  if (journal != "wal") {
    spdlog::warn("saved data: {} stays in journal mode {}; writes are still synced", file.string(), journal);
  }
  // One commit on every open, even with nothing to change: a file that reads but cannot be
  // written (protected log or index, say) shows here and not at the first save of the session.
  // A commit that changes nothing need not wait for the disk: it is synced with the next save.
  // In the log it is not synced at all (the launch's new log would wait for its header, and the
  // folder for the log), since losing it loses nothing; a rollback journal still rewrites the
  // file itself, so there it is synced as before.
  const bool changes = opened.version != kSchemaVersion || !damaged.empty();
  const char* sync = changes            ? "PRAGMA synchronous=FULL"
                     : journal == "wal" ? "PRAGMA synchronous=OFF"
                                        : "PRAGMA synchronous=NORMAL";
  if (auto failure = Execute(db, sync)) return Refuse(file, failure);
  Failure failure = Execute(db, "BEGIN IMMEDIATE");
  if (!failure && opened.version == 0) failure = Execute(db, kCreateTable);
  if (!failure && opened.version == 1) failure = Execute(db, kAddChecksums);
  if (!failure && opened.version == 1) failure = ForEachRow(db, kSetSum, opened.rows);
  if (!failure) failure = ForEachRow(db, kDelete, damaged);
  const std::string stamp = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
  if (!failure) failure = Execute(db, stamp.c_str());
  if (!failure) failure = Execute(db, "COMMIT");
  if (!failure && !changes) failure = Execute(db, "PRAGMA synchronous=FULL");
  if (failure) {
    Execute(db, "ROLLBACK");
    if ((failure.rc & 0xff) == SQLITE_BUSY || (failure.rc & 0xff) == SQLITE_LOCKED) return Refuse(file, failure);
    opened.outcome = Outcome::ReadOnly;
    opened.detail = failure.detail;
    return opened;
  }

  Statement upsert;
  if (auto failure = Prepare(db, kUpsert, upsert)) return Refuse(file, failure);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  opened.outcome = Outcome::Ready;
  opened.database.reset(new StoreDatabase(connection.release(), upsert.release()));
  return opened;
}

StoreDatabase::Opened StoreDatabase::OpenReadOnly(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Opened opened;
    opened.outcome = Outcome::ReadOnly;
    return opened;
  }
  Opened opened = ReadWith(file.string(), 0);
  // A WAL database needs its -shm file; with none and no way to create it, read the main file
  // as it stands (immutable), which is all there is after a clean exit.
  if (opened.outcome == Outcome::Unavailable) opened = ReadWith(FileUri(file), SQLITE_OPEN_URI);
  return opened;
}

bool StoreDatabase::Write(std::string_view key, const StoredValue& value) {
  sqlite3_bind_text64(upsert_, 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  const std::string_view type = TypeName(value);
  sqlite3_bind_text64(upsert_, 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int64(upsert_, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    // The bit pattern keeps every float exactly: -0, denormals, infinities and NaN payloads.
    sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*real));
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text64(upsert_, 3, TextPointer(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  sqlite3_bind_int64(upsert_, 4, RowSum(key, value));
  const int rc = sqlite3_step(upsert_);
  const bool committed = rc == SQLITE_DONE;
  if (!committed) spdlog::error("saved data: could not save key \"{}\": {}", key, Describe(db_, rc));
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return committed;
}

}  // namespace engine
