#pragma once
// The match settings that travel from the online menu into the match: one live instance, the
// first one made; later copies remove themselves.
#include "engine/core/Component.h"

namespace swarmfire {

class MultiplayerSettings : public engine::Component {
 public:
  static inline MultiplayerSettings* multiplayerSettings = nullptr;

  /// On: the room waits for players and counts down; off: the match starts on every join.
  bool delayStart = true;
  /// Room size, and the count at which the room is full.
  int maxPlayers = 4;
  int menuScene = 0;
  /// Scene the room host loads: 7 the wave match, 8 the arena.
  int multiPlayerScene = 7;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace swarmfire
