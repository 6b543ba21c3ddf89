/*
 * Keeps the one store in a function-local static and replaces it whole, so a reference from
 * Store() ends with the next open or close.
 */
#include "engine/store/SavedData.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

void SavedData::Open(const std::filesystem::path& dataDir) {
  // The new store is opened in full before the assignment destroys the old one.
  Current() = std::make_unique<KeyValueStore>(KeyValueStore::Open(dataDir));
}

void SavedData::OpenInMemory() { Current() = std::make_unique<KeyValueStore>(KeyValueStore::InMemory()); }

void SavedData::Close() { Current().reset(); }

KeyValueStore& SavedData::Store() {
  auto& store = Current();
  if (!store) [[unlikely]] {
    spdlog::warn("saved data: used before it was opened; running on an in-memory store");
    store = std::make_unique<KeyValueStore>(KeyValueStore::InMemory());
  }
  return *store;
}

}  // namespace engine
