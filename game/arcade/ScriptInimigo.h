#pragma once
// Homing movement of a plain virus: straight at the ship at the shared speed, re-aimed every step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
class Transform;
}  // namespace engine

namespace swarmfire {

class VelocidadeInimigos;

class ScriptInimigo : public engine::Component {
 public:
  bool podeAndar = true;
  engine::Transform* posicaoPlayer = nullptr;
  engine::Ref<VelocidadeInimigos> veloGlob;
  engine::Rigidbody2D* rb = nullptr;
  engine::CircleCollider2D* circleCollider2D = nullptr;
  engine::Vec2 novaPos;
  engine::Vec2 direction;

  /// Lets the virus move; never clears the flag.
  void ToggleCanMove() { podeAndar = true; }
  /// Sets the collider's trigger flag if the collider still exists.
  void ToggleCircleCollider(bool value);
  void IAVirus(float x);
  engine::Vec2 MoverVirus(float x);

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> player_;  // guards posicaoPlayer against a destroyed ship
};

}  // namespace swarmfire
