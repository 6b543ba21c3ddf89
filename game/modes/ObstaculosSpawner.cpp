/*
 * Runs one looping routine that places an obstacle and schedules its removal, once Iniciar has
 * started it.
 */
#include "game/modes/ObstaculosSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/modes/ScriptPlayerEasterEgg.h"

namespace swarmfire {

void ObstaculosSpawner::Iniciar() { StartRoutine(SpawnarObstaculo()); }

engine::Routine ObstaculosSpawner::SpawnarObstaculo() {
  while (true) {
    co_await engine::Wait(2.5f);
    // Tested after the wait, so a game that ends meanwhile gets no further obstacle.
    if (ScriptPlayerEasterEgg::GameOverEaster || !obstaculo) co_return;
    const float y = engine::Random::Range(minY, maxY);
    engine::World& world = gameObject().world();
    world.Destroy(world.Instantiate(*obstaculo, engine::Vec3{posicaoX, y, 0}, 0), 10);
  }
}

}  // namespace swarmfire
