#pragma once
// A bullet: launched once along its facing, bursting on walls and big enemies.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmfire {

class AtribuidorVelocidadeBala : public engine::Component {
 public:
  engine::Rigidbody2D* rb = nullptr;
  const engine::Prefab* WallHit = nullptr;
  bool isFireBall = false;
  float VeloBala = 1;
  bool isOnline = false;

  /// Leaves an impact effect and removes the bullet; a fireball never bursts.
  void SpawnarWallhit();
  void DesativarDestruir();

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace swarmfire
