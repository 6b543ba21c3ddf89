#pragma once
// A template of objects: a named builder that fills in a fresh root object. Copies are made with
// Instantiate; network resource paths map to prefabs through the registry.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;
class World;

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  /// Creates the object tree in `world` (the caller opens the construction batch).
  GameObject& Build(World& world) const;

 private:
  std::string name_;
  Builder build_;
};

/// Prefabs by resource path ("Inimigos/AglomeradoVirus 0"), for copies spawned over the network.
class PrefabRegistry {
 public:
  static void Add(const std::string& path, const Prefab& prefab);
  /// The prefab registered under `path`, or nullptr.
  static const Prefab* Find(const std::string& path);
};

}  // namespace engine
