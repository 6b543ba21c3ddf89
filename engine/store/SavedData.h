#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The game's saved data: one process-wide KeyValueStore, opened at start-up and read by
// components at the moment they need a value. Before any Open, an in-memory store is used,
// so nothing crashes and nothing is kept. Main thread only.
class SavedData {
 public:
  // Binds the facade to the store of `dataDir` (see KeyValueStore::Open).
  static void Open(const std::filesystem::path& dataDir);
  // Binds the facade to a fresh in-memory store (tests, or no data directory).
  static void OpenInMemory();
  // Closes the store (say, before exit); later calls fall back to a fresh in-memory store.
  static void Close();

  static KeyValueStore& Store();

  static std::int32_t GetInt(std::string_view key) { return Store().GetInt(key); }
  static float GetFloat(std::string_view key) { return Store().GetFloat(key); }
  static std::string GetString(std::string_view key) { return Store().GetString(key); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static bool SetInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
  static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
  static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
  static std::vector<KeyValueStore::Entry> Entries() { return Store().Entries(); }
};

}  // namespace engine
