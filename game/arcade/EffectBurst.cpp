/*
 * Start emits one burst through the emitter beside it, then schedules removal if lifetime is
 * positive.
 */
#include "game/arcade/EffectBurst.h"

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace swarmfire {

void EffectBurst::Start() {
  if (auto* emitter = GetComponent<engine::ParticleEmitter>()) emitter->Emit(particles);
  if (lifetime > 0) engine::Destroy(gameObject(), lifetime);
}

}  // namespace swarmfire
