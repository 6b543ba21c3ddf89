/*
 * Holds reader functions in a sorted map and calls them at each snapshot, so values are those of
 * that moment.
 */
#include "engine/core/RunState.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::function<RunStateValue()>>& Entries() {
  static std::map<std::string, std::function<RunStateValue()>> entries;
  return entries;
}
}  // namespace

// Whatever the reader refers to must outlive its entry.
void RunState::Add(const std::string& name, std::function<RunStateValue()> read) { Entries()[name] = std::move(read); }

std::vector<std::pair<std::string, RunStateValue>> RunState::Snapshot() {
  std::vector<std::pair<std::string, RunStateValue>> out;
  for (auto& [name, read] : Entries()) out.emplace_back(name, read());
  return out;
}

}  // namespace engine
