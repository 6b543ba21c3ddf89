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
}

void ScriptInimigo::OnDestroy() { SpawnerInimigos::DecrementEnemyCount(); }

void ScriptInimigo::FixedUpdate() {
  if (podeAndar && !VelocidadeInimigos::GameOver) IAVirus(1);
}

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
  engine::Vec3 to = posicaoPlayer->position() - here;
  float length = to.Length();
  direction = length > 1e-5f ? engine::Vec2{to.x / length, to.y / length} : engine::Vec2{};
  novaPos = engine::Vec2{here.x, here.y} + direction * engine::Time::fixedDeltaTime() * veloGlob->veloGlobalInimigos * x;
  return novaPos;
}

}  // namespace swarmfire
