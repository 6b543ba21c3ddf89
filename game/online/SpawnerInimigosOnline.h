#pragma once
// The online wave mode's spawner. Its run-over flag is shared with the portal, which ends the
// match on every peer; the spawning itself comes with the online wave scene.
#include "engine/core/Component.h"

namespace swarmfire {

class SpawnerInimigosOnline : public engine::Component {
 public:
  /// The match has ended on this peer.
  static bool isGameOver;
  /// A spawn routine is waiting; keeps a second one from starting.
  static bool isSpawning;
};

}  // namespace swarmfire
