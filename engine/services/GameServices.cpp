/*
 * Keeps one owning pointer to the installed platform and a plain one that stays null until
 * Activate copies it.
 */
#include "engine/services/GameServices.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<GameServicesPlatform> installed;
  GameServicesPlatform* active = nullptr;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void GameServices::Install(std::unique_ptr<GameServicesPlatform> platform) {
  // Cleared first, because it may point at the platform the next line destroys.
  Current().active = nullptr;
  Current().installed = std::move(platform);
}

GameServicesPlatform* GameServices::Installed() { return Current().installed.get(); }

void GameServices::Activate() { Current().active = Current().installed.get(); }

GameServicesPlatform* GameServices::Active() { return Current().active; }

}  // namespace engine
