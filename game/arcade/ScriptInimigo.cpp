#include "game/arcade/ScriptInimigo.h"

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"

namespace swarmfire {

void ScriptInimigo::Start() {
  if (auto* ship = engine::FindObjectOfType<PlayerControl>()) {
    posicaoPlayer = &ship->transform();
    player_ = &ship->gameObject();
  }
  veloGlob = engine::FindObjectOfType<VelocidadeInimigos>();
  SpawnerInimigos::IncrementEnemyCount();
  begun_ = true;
  if (veloGlob) veloGlob->Join(*this);
}

// Steered from its first step to its last while enabled, like a per-step hook.
void ScriptInimigo::OnEnable() {
  if (begun_ && veloGlob) veloGlob->Join(*this);
}

void ScriptInimigo::OnDisable() {
  if (veloGlob) veloGlob->Leave(*this);
}

void ScriptInimigo::OnDestroy() { SpawnerInimigos::DecrementEnemyCount(); }

void ScriptInimigo::ToggleCircleCollider(bool value) {
  if (circleCollider2D) circleCollider2D->SetTrigger(value);
}

void ScriptInimigo::IAVirus(float x) {
  if (rb) rb->MovePosition(MoverVirus(x));
}

engine::Vec2 ScriptInimigo::MoverVirus(float x) {
  engine::Vec3 here = transform().position();
  // Without a ship (or a speed source) the virus holds its place.
  if (!player_ || !veloGlob) return {here.x, here.y};
  return Rumo(here, posicaoPlayer->position(), engine::Time::fixedDeltaTime(), veloGlob->veloGlobalInimigos, x);
}

}  // namespace swarmfire
