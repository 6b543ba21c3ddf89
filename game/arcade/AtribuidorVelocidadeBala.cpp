/*
 * Pushes a bullet once at its start and decides on each trigger contact whether it ends there.
 * Walls and minibosses go through SpawnarWallhit, which leaves an effect, while a virus portal
 * removes the bullet without one, and only in online play.
 */
#include "game/arcade/AtribuidorVelocidadeBala.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/shared/Tags.h"

namespace swarmfire {

namespace {
bool IsWall(const std::string& tag) {
  return tag == Tags::cima || tag == Tags::baixo || tag == Tags::direita || tag == Tags::esquerda;
}
}  // namespace

void AtribuidorVelocidadeBala::Start() {
  // Start applies the force a single time, so `rb`, `VeloBala` and the facing must be set before
  // it runs.
  if (rb) rb->AddForce(transform().up() * VeloBala);
}

void AtribuidorVelocidadeBala::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.gameObject();
  // The boss bursts the bullet itself (VirusBoss): removing it here first would hide the hit from it.
  if (IsWall(hit.tag()) || hit.CompareTag(Tags::miniboss)) {
    SpawnarWallhit();
  } else if (hit.CompareTag(Tags::virusPortal) && isOnline && !isFireBall) {
    DesativarDestruir();
  }
}

void AtribuidorVelocidadeBala::SpawnarWallhit() {
  // Returns before the Destroy as well, so a fireball flies on through walls and minibosses.
  if (isFireBall) return;
  if (WallHit) engine::Instantiate(*WallHit, transform().position(), engine::Random::Range(0.0f, 360.0f));
  engine::Destroy(gameObject());
}

void AtribuidorVelocidadeBala::DesativarDestruir() { engine::Destroy(gameObject()); }

}  // namespace swarmfire
