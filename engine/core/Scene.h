#pragma once
// Scene builders registered by name and list position (position 0 is the start-up scene).
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SceneInfo {
  std::string name;
  int index;
  std::function<void()> build;  // creates the scene's objects in the current world
};

class SceneRegistry {
 public:
  /// Registers or replaces the builder of `name` at list position `index`.
  static void Register(std::string name, int index, std::function<void()> build);
  static const SceneInfo* Find(const std::string& name);
  static const SceneInfo* Find(int index);
  static const std::vector<SceneInfo>& All();
};

/// A background scene load. Progress reaches 0.9 when the scene is ready; it is switched in at
/// the end of that frame when activation is allowed, and then reads 1 and done.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class World;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace engine
