#include "game/scenes/StartupScene.h"

#include <string>

#include "engine/core/World.h"
#include "game/scenes/Drifter.h"
#include "game/scenes/ServicesObject.h"

namespace swarmfire {

void BuildStartupScene() {
  engine::World& world = *engine::World::Current();
  BuildServicesObject();
  for (int i = 0; i < 24; ++i) world.CreateObject("Mote " + std::to_string(i)).AddComponent<Drifter>();
}

}  // namespace swarmfire
