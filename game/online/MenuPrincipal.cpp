/*
 * Loads "Main" if the scene registry knows it, otherwise scene 0; without a current world it does
 * nothing.
 */
#include "game/online/MenuPrincipal.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace swarmfire {

void CarregarMenuPrincipal() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  if (engine::SceneRegistry::Find(std::string("Main"))) world->LoadScene("Main");
  else world->LoadScene(0);
}

}  // namespace swarmfire
