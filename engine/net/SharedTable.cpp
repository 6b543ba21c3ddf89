/*
 * Keeps view_ equal to the overlay value of a key if there is one, else the confirmed value, else
 * nothing. An echo goes through Apply before Release, or the view briefly falls back to the older
 * confirmed value.
 */
#include "engine/net/SharedTable.h"

namespace engine::net {

void SharedTable::WriteLocal(const PropertyTable& values) {
  for (const auto& [key, value] : values) {
    overlay_[key] = value;
    ++pending_[key];
    view_[key] = value;
  }
}

void SharedTable::Apply(const PropertyTable& values) {
  for (const auto& [key, value] : values) {
    confirmed_[key] = value;
    Refresh(key);
  }
}

void SharedTable::Release(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    auto it = pending_.find(key);
    if (it == pending_.end()) continue;
    // Two quick writes to one key count 2; the first release leaves 1, so the newer local value
    // stays in view.
    if (--it->second == 0) {
      pending_.erase(it);
      overlay_.erase(key);
    }
    Refresh(key);
  }
}

void SharedTable::Reset(const PropertyTable& confirmed) {
  confirmed_ = confirmed;
  view_ = confirmed;
  overlay_.clear();
  pending_.clear();
}

void SharedTable::Refresh(const std::string& key) {
  if (auto o = overlay_.find(key); o != overlay_.end()) {
    view_[key] = o->second;
  } else if (auto c = confirmed_.find(key); c != confirmed_.end()) {
    view_[key] = c->second;
  } else {
    view_.erase(key);
  }
}

}  // namespace engine::net
