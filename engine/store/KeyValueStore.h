#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

namespace engine {

class StoreDatabase;

// Typed values by case-sensitive key, persisted in a SQLite file in the data directory.
// Reads come from an in-memory copy that every write updates; writes are committed and
// synced before they return. A missing key, or one holding another type, reads as 0, 0.0f
// or "". There is no delete and no clear. Main thread only.
class KeyValueStore {
 public:
  struct Entry {
    std::string key;
    StoredValue value;
  };

  // Where writes end up.
  enum class Backing {
    File,      // committed to the database file
    ReadOnly,  // the file was read but must not be written: writes stay in memory
    Memory,    // no usable file: writes stay in memory
  };

  // A store that keeps nothing after exit.
  static KeyValueStore InMemory();

  // Opens the store of `dataDir`, creating the directory and the file as needed. Never fails:
  // a damaged file is moved aside and replaced by a fresh one; a damaged value reads as its
  // default once a copy of the file is kept; a log whose commits SQLite would drop is copied
  // first; a directory or file that cannot be written, a file from a newer build, or one that
  // is not ours gives a store whose writes stay in memory. Each such case is logged, naming
  // any file kept. A failed open never writes over stored data.
  static KeyValueStore Open(const std::filesystem::path& dataDir);

  KeyValueStore(KeyValueStore&&) noexcept;
  KeyValueStore& operator=(KeyValueStore&&) noexcept;
  ~KeyValueStore();

  std::int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  // Each replaces any earlier value of `key`, of whatever type, and is seen by the next read.
  // True once the value is on disk; false when it is kept in memory only (see Backing, or a
  // failed write, which is logged).
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool Set(std::string_view key, StoredValue value);

  // Every key with its value, sorted by key (byte order).
  std::vector<Entry> Entries() const;

  Backing BackedBy() const { return backing_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>>;

  using Rows = std::vector<std::pair<std::string, StoredValue>>;

  KeyValueStore(Backing backing, std::unique_ptr<StoreDatabase> database, Rows rows);
  const StoredValue* Find(std::string_view key) const;

  Backing backing_;
  std::unique_ptr<StoreDatabase> database_;
  Values values_;
};

}  // namespace engine
