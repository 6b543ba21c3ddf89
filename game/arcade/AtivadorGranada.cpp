/*
 * Counts a grenade's fuse down in fixed steps, then sets off its effects once and removes it.
 * Sound, shake, explosion and body are optional: whatever is absent is skipped.
 */
#include "game/arcade/AtivadorGranada.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/SoundManager.h"

namespace swarmfire {

void AtivadorGranada::Start() {
  emissor = engine::FindObjectOfType<SoundManager>();
  rb = GetComponent<engine::Rigidbody2D>();
  cs = engine::FindObjectOfType<CameraShake>();
}

void AtivadorGranada::FixedUpdate() {
  TimerBomb -= engine::Time::fixedDeltaTime();
  if (TimerBomb >= 0 || explodiu) return;
  // The object lives on for another 0.5 s, and this flag bars a second explosion in that time.
  explodiu = true;
  if (rb) rb->SetVelocity({0, 0});
  if (emissor) emissor->PlaySound(somGranada, 1);
  if (Explosao) engine::Instantiate(*Explosao, transform().position(), 0);
  if (cs) cs->Shake(0.38f, 3, 1.2f);
  TimerBomb = 5;
  engine::Destroy(gameObject(), 0.5f);
}

}  // namespace swarmfire
