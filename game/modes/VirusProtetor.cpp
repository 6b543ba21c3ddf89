/*
 * Pushes the object once along its own up axis at start, scaled by ForcaSpawn, and notes the
 * player's ship.
 */
#include "game/modes/VirusProtetor.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/PlayerControl.h"

namespace swarmfire {

void VirusProtetor::Start() {
  if (auto* ship = engine::FindObjectOfType<PlayerControl>()) posicaoPlayer = &ship->gameObject();
  if (rb) rb->AddForce(transform().up() * ForcaSpawn);
}

}  // namespace swarmfire
