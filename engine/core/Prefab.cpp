/*
 * Builds a prefab by creating its named root in the given world and passing that to the builder,
 * and maps paths to prefabs.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/World.h"

namespace engine {

GameObject& Prefab::Build(World& world) const {
  GameObject& root = world.CreateObject(name_);
  if (build_) build_(root);
  return root;
}

namespace {
std::map<std::string, const Prefab*>& Paths() {
  static std::map<std::string, const Prefab*> paths;
  return paths;
}
}  // namespace

// Keeps the address, so the prefab must outlive its entry.
void PrefabRegistry::Add(const std::string& path, const Prefab& prefab) { Paths()[path] = &prefab; }

const Prefab* PrefabRegistry::Find(const std::string& path) {
  auto it = Paths().find(path);
  return it == Paths().end() ? nullptr : it->second;
}

}  // namespace engine
