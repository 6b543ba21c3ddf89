#pragma once
// Homing movement of a plain virus: straight at the ship at the shared speed, re-aimed every step.
// The speed ramp steers the whole crowd in one pass (VelocidadeInimigos::MoverMultidao), so a
// thousand viruses cost one sweep over a flat list rather than a thousand dispatched calls.
#include <cstddef>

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
  // What the crowd's pass reads and writes each step comes first, next to the component's flags.
  bool podeAndar = true;
  engine::Transform* posicaoPlayer = nullptr;
  engine::Vec2 novaPos;
  engine::Vec2 direction;
  engine::Ref<VelocidadeInimigos> veloGlob;
  engine::Rigidbody2D* rb = nullptr;
  engine::CircleCollider2D* circleCollider2D = nullptr;

  /// Lets the virus move; never clears the flag.
  void ToggleCanMove() { podeAndar = true; }
  /// Sets the collider's trigger flag if the collider still exists.
  void ToggleCircleCollider(bool value);
  void IAVirus(float x);
  engine::Vec2 MoverVirus(float x);
  /// MoverVirus's step from `here` towards the ship at `ship`, at `speed` for `step` seconds.
  engine::Vec2 Rumo(engine::Vec3 here, engine::Vec3 ship, float step, float speed, float x) {
    engine::Vec3 to = ship - here;
    float length = to.Length();
    direction = length > 1e-5f ? engine::Vec2{to.x / length, to.y / length} : engine::Vec2{};
    novaPos = engine::Vec2{here.x, here.y} + direction * step * speed * x;
    return novaPos;
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class VelocidadeInimigos;
  engine::Ref<engine::GameObject> player_;  // guards posicaoPlayer against a destroyed ship
  bool begun_ = false;  // Start has run
  size_t crowdSlot_ = 0;  // place in the ramp's crowd while it is there
};

}  // namespace swarmfire
