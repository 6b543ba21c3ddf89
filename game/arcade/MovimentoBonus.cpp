/*
 * Pushes the body in Start and again each time the countdown drops below zero.
 */
#include "game/arcade/MovimentoBonus.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace swarmfire {

void MovimentoBonus::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  if (rb) rb->AddForce(ForcaAleatoria());
}

void MovimentoBonus::FixedUpdate() {
  time -= engine::Time::fixedDeltaTime();
  if (time >= 0) return;
  if (rb) {
    // Stopping first keeps successive pushes from adding up.
    rb->SetVelocity({0, 0});
    rb->AddForce(ForcaAleatoria());
  }
  time = 2;
}

// With a = 50, b = -100 and a strength of 600 the push is (300, -600).
engine::Vec2 MovimentoBonus::ForcaAleatoria() const {
  float a = static_cast<float>(engine::Random::Range(-100, 100));
  float b = static_cast<float>(engine::Random::Range(-100, 100));
  return {a / 100 * VeloBonus, b / 100 * VeloBonus};
}

}  // namespace swarmfire
