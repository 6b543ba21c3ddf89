#include "game/scenes/ServicesObject.h"

#include <string>

#include "engine/core/World.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void BuildServicesObject() {
  engine::GameObject& o = engine::World::Current()->CreateObject("PlayGamesScript");
  o.SetTag(std::string(Tags::google));
  o.AddComponent<PlayGamesScript>();
}

}  // namespace swarmfire
