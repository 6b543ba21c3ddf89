#pragma once
// The process-wide game-services platform. The program installs one at start-up; the game makes
// it the active provider when its facade starts, and reports go nowhere until then.
#include <memory>

#include "engine/services/GameServicesPlatform.h"

namespace engine {

class GameServices {
 public:
  /// Replaces the installed platform (nullptr: none); the new one is not active yet.
  static void Install(std::unique_ptr<GameServicesPlatform> platform);
  static GameServicesPlatform* Installed();
  /// Makes the installed platform the active provider of achievements and leaderboards.
  static void Activate();
  /// The active provider, or nullptr.
  static GameServicesPlatform* Active();
};

}  // namespace engine
