#pragma once
// Homing movement of a plain virus: straight at the ship at the shared speed, re-aimed every step.
// The speed ramp keeps one chase per ship, and the physics world moves every virus on it in the
// pass it makes over its bodies anyway, so a thousand viruses cost no pass of the game's own.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
struct Chase;
class Rigidbody2D;
class CircleCollider2D;
class Transform;
}  // namespace engine

namespace swarmfire {

class VelocidadeInimigos;

class ScriptInimigo : public engine::Component {
 public:
  /// Set before the virus starts; once started, ToggleCanMove lets it go.
  bool podeAndar = true;
  engine::Transform* posicaoPlayer = nullptr;
  engine::Vec2 novaPos;
  engine::Vec2 direction;
  engine::Ref<VelocidadeInimigos> veloGlob;
  engine::Rigidbody2D* rb = nullptr;
  engine::CircleCollider2D* circleCollider2D = nullptr;

  /// Lets the virus move; never clears the flag.
  void ToggleCanMove();
  /// Sets the collider's trigger flag if the collider still exists.
  void ToggleCircleCollider(bool value);
  void IAVirus(float x);
  engine::Vec2 MoverVirus(float x);
  /// MoverVirus's step from `here` towards the ship at `ship`, at `speed` for `step` seconds.
  engine::Vec2 Rumo(engine::Vec3 here, engine::Vec3 ship, float step, float speed, float x);

  void Start() override;
  // Steered from its first step to its last while it gets updates, like a per-step hook.
  void OnUpdatesChanged() override { FollowShip(); }
  void OnDestroy() override;

 private:
  /// Puts the body on its ship's chase while the virus may move and gets updates; off otherwise.
  void FollowShip();

  engine::Ref<engine::GameObject> player_;  // guards posicaoPlayer against a destroyed ship
  std::shared_ptr<const engine::Chase> chase_;  // its ship's, from the ramp, taken at the start
};

}  // namespace swarmfire
