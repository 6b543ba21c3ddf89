#pragma once
// A match scene's spawn points; the first live instance is the one players spawn at.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class GameSetup : public engine::Component {
 public:
  static inline GameSetup* GS = nullptr;
  /// Positions with their rotations.
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;

  void OnEnable() override {
    if (!GS) GS = this;
  }
  void OnDestroy() override {
    if (GS == this) GS = nullptr;
  }
};

}  // namespace swarmfire
