#pragma once
// Sends an obstacle in from the right every 2.5 s, at a random height, until the mini game ends.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace swarmfire {

class ObstaculosSpawner : public engine::Component {
 public:
  const engine::Prefab* obstaculo = nullptr;
  float maxY = 0, minY = 0;  // range of the obstacle's height
  float posicaoX = 0;

  /// Starts the obstacle routine; the game's countdown calls it.
  void Iniciar();
  /// 2.5 s, then an obstacle (gone 10 s later), again and again; stops for good once the game is over.
  engine::Routine SpawnarObstaculo();
};

}  // namespace swarmfire
