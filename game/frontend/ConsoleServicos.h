#pragma once
// The console-side settings of our achievements and leaderboards: titles for the platform's
// screens, and each leaderboard's ordering (the fastest boss defeat ranks first) and format.
#include "engine/services/GameServicesCatalogue.h"

namespace swarmfire {

class ConsoleServicos {
 public:
  static engine::GameServicesCatalogue Catalogo();
};

}  // namespace swarmfire
