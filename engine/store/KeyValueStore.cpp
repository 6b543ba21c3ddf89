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

}  // namespace

KeyValueStore::KeyValueStore(Backing backing, std::unique_ptr<StoreDatabase> database)
    : backing_(backing), database_(std::move(database)) {}

KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(Backing::Memory, nullptr); }

KeyValueStore KeyValueStore::Open(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) {
    spdlog::warn("saved data: no data directory; {}", kNotKept);
    return InMemory();
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    spdlog::warn("saved data: cannot create data directory {} ({}); {}", dataDir.string(), ec.message(),
                 kNotKept);
    return InMemory();
  }

  const StoreFiles files(dataDir);
  StoreDatabase::Opened opened;
  if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
    const std::string reason = std::strerror(errno);
    opened = StoreDatabase::OpenReadOnly(files.Database());
    if (opened.outcome == StoreDatabase::Outcome::ReadOnly) {
      spdlog::warn("saved data: data directory {} is read-only ({}); {}; {} saved values were read", dataDir.string(),
                   reason, kNotKept, opened.rows.size());
    } else {
      spdlog::warn("saved data: data directory {} is read-only ({}); {}; {} could not be read ({})",
                   dataDir.string(), reason, kNotKept, files.Database().string(), opened.detail);
    }
    KeyValueStore store(Backing::Memory, nullptr);
    for (auto& [key, value] : opened.rows) store.values_.insert_or_assign(std::move(key), std::move(value));
    return store;
  }

  if (files.HasDamagedWal()) {
    std::string error;
    const auto moved = files.MoveAside({files.Wal(), files.SharedMemory()}, error);
    if (!error.empty()) {
      spdlog::error("saved data: write-ahead log {} is damaged and could not be moved aside ({}); {}",
                    files.Wal().string(), error, kNotKept);
      return InMemory();
    }
    spdlog::error("saved data: write-ahead log {} is damaged (bad header); moved it to {}; the database is kept",
                  files.Wal().string(), JoinPaths(moved));
  }

  // The log and index files that a failed attempt creates are its own; only older ones are kept.
  std::vector<std::filesystem::path> siblings;
  std::vector<std::filesystem::path> created;
  for (const auto& sibling : {files.Wal(), files.SharedMemory()}) {
    (std::filesystem::exists(sibling, ec) ? siblings : created).push_back(sibling);
  }
  opened = StoreDatabase::Open(files.Database());
  if (opened.outcome == StoreDatabase::Outcome::Damaged) {
    std::string error;
    siblings.insert(siblings.begin(), files.Database());
    const auto moved = files.MoveAside(siblings, error);
    for (const auto& own : created) std::filesystem::remove(own, ec);
    if (!error.empty()) {
      spdlog::error("saved data: {} is damaged ({}) and could not be moved aside ({}); {}",
                    files.Database().string(), opened.detail, error, kNotKept);
      return InMemory();
    }
    spdlog::error("saved data: {} is damaged ({}); moved it to {} and started a fresh store",
                  files.Database().string(), opened.detail, JoinPaths(moved));
    opened = StoreDatabase::Open(files.Database());
  }

  Backing backing = Backing::Memory;
  switch (opened.outcome) {
    case StoreDatabase::Outcome::Ready:
      backing = Backing::File;
      spdlog::info("saved data: {} ({} keys)", files.Database().string(), opened.rows.size());
      break;
    case StoreDatabase::Outcome::ReadOnly:
      backing = Backing::ReadOnly;
      if (opened.version > StoreDatabase::kSchemaVersion) {
        spdlog::warn(
            "saved data: {} has schema version {}, newer than this build knows ({}); opened read-only, "
            "changes will not be kept",
            files.Database().string(), opened.version, StoreDatabase::kSchemaVersion);
      } else {
        spdlog::warn("saved data: {} cannot be written; opened read-only, changes will not be kept",
                     files.Database().string());
      }
      break;
    case StoreDatabase::Outcome::Damaged:
    case StoreDatabase::Outcome::Unavailable:
      spdlog::error("saved data: cannot open {} ({}); the file is left as it is; {}", files.Database().string(),
                    opened.detail, kNotKept);
      break;
  }
  KeyValueStore store(backing, std::move(opened.database));
  for (auto& [key, value] : opened.rows) store.values_.insert_or_assign(std::move(key), std::move(value));
  return store;
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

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
  return Set(key, std::string(value));
}

bool KeyValueStore::Set(std::string_view key, StoredValue value) {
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
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

}  // namespace engine
