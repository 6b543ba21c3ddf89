/*
 * Loads the saved rows into a hash map at open and serves reads from it, while a write goes to the
 * database first and then to the map. Open takes one of three ways: an empty memory store when
 * there is no directory to use, a read without a kept connection when the directory is not
 * writable, or a full open. The full open checks the write-ahead log before SQLite first touches
 * the files, because opening them can discard what the log holds. In every case a store comes
 * back, and a null database_ means that writes stay in memory.
 */
#include "engine/store/KeyValueStore.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreFiles.h"

namespace engine {
namespace {

constexpr const char* kNotKept = "running on an in-memory store, changes will not be kept after exit";

std::string JoinPaths(const std::vector<std::filesystem::path>& paths) {
  std::string text;
  for (const auto& path : paths) text += (text.empty() ? "" : ", ") + path.string();
  return text;
}

// Reads what a directory we cannot write holds; the session then runs in memory.
StoreDatabase::Opened ReadUnwritableDirectory(const StoreFiles& files, const std::string& reason) {
  // A directory with no database file also gives ReadOnly, with no rows, so it is logged as 0
  // values read and not as a failure.
  StoreDatabase::Opened opened = StoreDatabase::OpenReadOnly(files.Database());
  const std::string dir = files.Directory().string();
  if (opened.outcome == StoreDatabase::Outcome::ReadOnly) {
    spdlog::warn("saved data: data directory {} is read-only ({}); {}; {} saved values were read", dir, reason,
                 kNotKept, opened.rows.size());
  } else {
    spdlog::warn("saved data: data directory {} is read-only ({}); {}; {} could not be read ({})", dir, reason,
                 kNotKept, files.Database().string(), opened.detail);
  }
  opened.database.reset();
  return opened;
}

// SQLite would quietly drop a log with a bad header, or the commits of a log that follow a
// damaged frame; keep what it would drop instead. False when the store must not be opened.
bool KeepWhatTheWalWouldLose(const StoreFiles& files) {
  const StoreFiles::WalCheck wal = files.CheckWal();
  const std::string name = files.Wal().string();
  std::string error;
  // A case that succeeds returns from inside the switch; one that could not set the log aside
  // breaks out to the shared error below, and the store is not opened.
  switch (wal.state) {
    case StoreFiles::WalCheck::State::Clean:
      return true;
    case StoreFiles::WalCheck::State::Unreadable:
      spdlog::error("saved data: cannot read write-ahead log {} ({}); the files are left as they are; {}", name,
                    wal.detail, kNotKept);
      return false;
    case StoreFiles::WalCheck::State::BadHeader: {
      // The shared-memory file is the index of this log, so the two leave together and SQLite then
      // opens the main file alone.
      const auto moved = files.MoveAside({files.Wal(), files.SharedMemory()}, error);
      if (!error.empty()) break;
      spdlog::error("saved data: write-ahead log {} is damaged (bad header); moved it to {}; the database is kept",
                    name, JoinPaths(moved));
      return true;
    }
    case StoreFiles::WalCheck::State::Dropping: {
      // Copied, not moved: frames before the damage are still good, and SQLite needs the log in
      // place to read them.
      const auto copied = files.CopyAside({files.Wal()}, error);
      if (!error.empty()) break;
      spdlog::warn("saved data: write-ahead log {} holds {} committed frames that opening it would throw away "
                   "(damage before them, or no database beside them); kept a copy of it at {}",
                   name, wal.dropped, JoinPaths(copied));
      return true;
    }
  }
  spdlog::error("saved data: write-ahead log {} is damaged and could not be set aside ({}); {}", name, error,
                kNotKept);
  return false;
}

// Keeps the database as it is, with its log, before damaged rows are taken out of it.
bool KeepDamagedOriginal(const StoreFiles& files) {
  std::vector<std::filesystem::path> originals = {files.Database()};
  std::error_code ec;
  // For a missing log file_size returns the largest unsigned value, which is above 0, and sets ec.
  // The ec test is therefore needed, and must come after the call.
  if (std::filesystem::file_size(files.Wal(), ec) > 0 && !ec) originals.push_back(files.Wal());
  std::string error;
  const auto copied = files.CopyAside(originals, error);
  if (!error.empty()) {
    spdlog::error("saved data: could not keep a copy of {} ({}); its damaged values are left in it",
                  files.Database().string(), error);
    // False makes StoreDatabase::Open leave the damaged rows in the file; they still read as their
    // defaults.
    return false;
  }
  spdlog::error("saved data: kept the file with the damaged values as {}; they are removed from {}",
                JoinPaths(copied), files.Database().string());
  return true;
}

// Opens the database; a damaged one is moved aside with its own log and index, and replaced.
StoreDatabase::Opened OpenReplacingDamaged(const StoreFiles& files) {
  // The log and index files that a failed attempt creates are its own; only older ones are kept.
  std::error_code ec;
  std::vector<std::filesystem::path> damaged = {files.Database()};
  std::vector<std::filesystem::path> created;
  for (const auto& sibling : {files.Wal(), files.SharedMemory()}) {
    (std::filesystem::exists(sibling, ec) ? damaged : created).push_back(sibling);
  }
  // Open calls this only when single rows are damaged, before its first write. A file damaged as a
  // whole takes the path below instead.
  const auto keepOriginal = [&files] { return KeepDamagedOriginal(files); };
  StoreDatabase::Opened opened = StoreDatabase::Open(files.Database(), keepOriginal);
  if (opened.outcome != StoreDatabase::Outcome::Damaged) return opened;

  std::string error;
  const auto moved = files.MoveAside(damaged, error);
  // Done even when the move failed. A log left by the failed attempt must not lie beside the fresh
  // database.
  for (const auto& own : created) std::filesystem::remove(own, ec);
  if (!error.empty()) {
    // No longer Damaged but Unavailable: the file is still in its place, and the session runs in
    // memory.
    opened.outcome = StoreDatabase::Outcome::Unavailable;
    opened.detail += ", and it could not be moved aside: " + error;
    return opened;
  }
  spdlog::error("saved data: {} is damaged ({}); moved it to {} and started a fresh store",
                files.Database().string(), opened.detail, JoinPaths(moved));
  // There is no third attempt: if the fresh file fails too, Report turns that outcome into a
  // memory store.
  return StoreDatabase::Open(files.Database(), keepOriginal);
}

KeyValueStore::Backing Report(const StoreFiles& files, const StoreDatabase::Opened& opened) {
  const std::string file = files.Database().string();
  switch (opened.outcome) {
    case StoreDatabase::Outcome::Ready:
      spdlog::info("saved data: {} ({} keys)", file, opened.rows.size());
      return KeyValueStore::Backing::File;
    case StoreDatabase::Outcome::ReadOnly:
      // Two causes share this outcome. The version tells them apart: a newer layout is readable
      // but not ours to change, while any other file here refused the write.
      if (opened.version > StoreDatabase::kSchemaVersion) {
        spdlog::warn(
            "saved data: {} has schema version {}, newer than this build knows ({}); opened read-only, "
            "changes will not be kept",
            file, opened.version, StoreDatabase::kSchemaVersion);
      } else {
        spdlog::warn("saved data: {} cannot be written{}; opened read-only, changes will not be kept", file,
                     opened.detail.empty() ? "" : " (" + opened.detail + ")");
      }
      return KeyValueStore::Backing::ReadOnly;
    case StoreDatabase::Outcome::Damaged:
    case StoreDatabase::Outcome::Unavailable:
      break;
  }
  spdlog::error("saved data: cannot open {} ({}); the file is left as it is; {}", file, opened.detail, kNotKept);
  return KeyValueStore::Backing::Memory;
}

}  // namespace

KeyValueStore::KeyValueStore(Backing backing, std::unique_ptr<StoreDatabase> database, Rows rows)
    : backing_(backing), database_(std::move(database)) {
  // Rows is our own copy, so keys and values can be moved out of it. Should a key come twice, the
  // later row wins.
  for (auto& [key, value] : rows) values_.insert_or_assign(std::move(key), std::move(value));
}

// Defaulted here and not in the header, where StoreDatabase is only declared: destroying the
// unique_ptr needs the complete type.
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(Backing::Memory, nullptr, {}); }

KeyValueStore KeyValueStore::Open(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) {
    spdlog::warn("saved data: no data directory; {}", kNotKept);
    return InMemory();
  }
  std::error_code ec;
  // An existing directory is no error. The overload with ec reports a failure without throwing, so
  // Open can still return a store.
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    spdlog::warn("saved data: cannot create data directory {} ({}); {}", dataDir.string(), ec.message(), kNotKept);
    return InMemory();
  }
  const StoreFiles files(dataDir);
  // Write access to the directory itself is needed, since SQLite creates its log and index beside
  // the database.
  if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
    // errno is read at once, before another call can overwrite it.
    const std::string reason = std::strerror(errno);
    return KeyValueStore(Backing::Memory, nullptr, std::move(ReadUnwritableDirectory(files, reason).rows));
  }
  if (!KeepWhatTheWalWouldLose(files)) return InMemory();

  StoreDatabase::Opened opened = OpenReplacingDamaged(files);
  // Report counts the rows for its log line, so it must run before they are moved into the store.
  const Backing backing = Report(files, opened);
  return KeyValueStore(backing, std::move(opened.database), std::move(opened.rows));
}

// The map's hash accepts a view, so a lookup builds no string. The pointer survives growth of the
// map, but a later Set of the same key changes the value behind it.
const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// Nothing is converted: a key holding the float 1.5 reads as 0 here, though HasKey is true for it.
std::int32_t KeyValueStore::GetInt(std::string_view key) const {
  const StoredValue* value = Find(key);
  const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
  return number ? *number : 0;
}

float KeyValueStore::GetFloat(std::string_view key) const {
  const StoredValue* value = Find(key);
  const auto* number = value ? std::get_if<float>(value) : nullptr;
  return number ? *number : 0.0f;
}

std::string KeyValueStore::GetString(std::string_view key) const {
  const StoredValue* value = Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string();
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) { return Set(key, value); }

bool KeyValueStore::SetFloat(std::string_view key, float value) { return Set(key, value); }

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // The explicit string is needed because a view does not convert to one by itself.
  return Set(key, std::string(value));
}

bool KeyValueStore::Set(std::string_view key, StoredValue value) {
  // With no database this is false at once. The write only reads the value, so it has to come
  // before the moves below.
  const bool committed = database_ && database_->Write(key, value);
  // The copy follows the write even when the disk refused it, so the session stays consistent.
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return committed;
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  // The map has no order of its own. Bytes are compared, so "B" sorts before "a".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

}  // namespace engine
