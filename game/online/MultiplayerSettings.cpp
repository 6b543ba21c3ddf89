/*
 * Keeps the first instance across scene loads and destroys later ones, except in scene "Main",
 * where the new object itself goes and the shared pointer is cleared.
 */
#include "game/online/MultiplayerSettings.h"

#include "engine/core/World.h"

namespace swarmfire {

void MultiplayerSettings::Awake() {
  engine::World& world = gameObject().world();
  if (world.sceneName() == "Main") {
    world.Destroy(gameObject());
    multiplayerSettings = nullptr;
    return;
  }
  if (multiplayerSettings && multiplayerSettings != this) {
    world.Destroy(gameObject());
    return;
  }
  multiplayerSettings = this;
  world.KeepAcrossLoads(gameObject());
}

void MultiplayerSettings::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live instance.
  if (multiplayerSettings == this) multiplayerSettings = nullptr;
}

}  // namespace swarmfire
