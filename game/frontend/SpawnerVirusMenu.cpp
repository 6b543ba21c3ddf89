/*
 * Tops the menu's viruses up to a target count, at most one per physics step.
 */
#include "game/frontend/SpawnerVirusMenu.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void SpawnerVirusMenu::FixedUpdate() {
  engine::World& world = gameObject().world();
  // The prefab has to carry the counted tag, or the limit would never be reached.
  if (!virus || static_cast<int>(world.FindAllWithTag(Tags::virusMenu).size()) >= qtdVirus) return;
  const float x = engine::Random::Range(MinX, MaxX), y = engine::Random::Range(MinY, MaxY);
  world.Instantiate(*virus, engine::Vec3{x, y, 0}, 0);
}

}  // namespace swarmfire
