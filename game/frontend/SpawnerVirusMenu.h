#pragma once
// Keeps `qtdVirus` decorative viruses (tag "virusMenu") drifting over the menu, adding at most
// one per physics step at a random place in its rectangle.
#include "engine/core/Component.h"

namespace engine {
class Prefab;
}

namespace swarmfire {

class SpawnerVirusMenu : public engine::Component {
 public:
  float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
  int qtdVirus = 0;
  const engine::Prefab* virus = nullptr;

  void FixedUpdate() override;
};

}  // namespace swarmfire
