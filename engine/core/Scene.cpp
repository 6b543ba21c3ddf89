/*
 * Holds the scenes in one vector sorted by index, with no name or index used twice.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<SceneInfo>& Scenes() {
  static std::vector<SceneInfo> scenes;
  return scenes;
}
}  // namespace

void SceneRegistry::Register(std::string name, int index, std::function<void()> build) {
  auto& scenes = Scenes();
  // Can drop two entries: with A at 0 and B at 1, registering A at 1 leaves only the new A.
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(),
                              [&](const SceneInfo& s) { return s.name == name || s.index == index; }),
               scenes.end());
  scenes.push_back({std::move(name), index, std::move(build)});
  std::sort(scenes.begin(), scenes.end(), [](auto& a, auto& b) { return a.index < b.index; });
}

// The pointer leads into the vector, so a later Register() can invalidate it.
const SceneInfo* SceneRegistry::Find(const std::string& name) {
  for (const auto& s : Scenes())
    if (s.name == name) return &s;
  return nullptr;
}

const SceneInfo* SceneRegistry::Find(int index) {
  for (const auto& s : Scenes())
    if (s.index == index) return &s;
  return nullptr;
}

const std::vector<SceneInfo>& SceneRegistry::All() { return Scenes(); }

}  // namespace engine
