/*
 * Adds a virus to the live count and puts its body on the chase shared by the viruses after the
 * same ship. Start finds the ship and the speed ramp, then asks the ramp for the chase, and
 * FollowShip attaches or detaches the body whenever permission to move or the update state
 * changes. OnDestroy takes the virus off the count again.
 */
#include "game/arcade/ScriptInimigo.h"

#include "engine/core/World.h"
#include "engine/physics/Chase.h"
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
  // Needs the ship fields set above and must precede FollowShip. Without a ramp chase_ stays null,
  // and the body follows nothing.
  if (veloGlob) chase_ = veloGlob->ChaseOf(posicaoPlayer, player_);
  FollowShip();
}

void ScriptInimigo::ToggleCanMove() {
  podeAndar = true;
  FollowShip();
}

void ScriptInimigo::FollowShip() {
  if (rb) rb->SetChase(podeAndar && getsUpdates() ? chase_ : nullptr);
}

void ScriptInimigo::OnDestroy() { SpawnerInimigos::DecrementEnemyCount(); }

void ScriptInimigo::ToggleCircleCollider(bool value) {
  if (circleCollider2D) circleCollider2D->SetTrigger(value);
}

void ScriptInimigo::IAVirus(float x) {
  if (rb) rb->MovePosition(MoverVirus(x));
}

engine::Vec2 ScriptInimigo::Rumo(engine::Vec3 here, engine::Vec3 ship, float step, float speed, float x) {
  direction = engine::HeadingTo(here, ship);
  // With a heading of (1, 0), a 0.02 s step, speed 3 and x = 1, the virus moves 0.06 to the right.
  novaPos = engine::Vec2{here.x, here.y} + direction * step * speed * x;
  return novaPos;
}

engine::Vec2 ScriptInimigo::MoverVirus(float x) {
  engine::Vec3 here = transform().position();
  // Without a ship (or a speed source) the virus holds its place.
  if (!player_ || !veloGlob) return {here.x, here.y};
  return Rumo(here, posicaoPlayer->position(), engine::Time::fixedDeltaTime(), veloGlob->veloGlobalInimigos, x);
}

}  // namespace swarmfire
