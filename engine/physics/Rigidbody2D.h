#pragma once
// A 2D body simulated by the physics world. The object's colliders are its shapes; the body
// follows the transform when game code moves it and the transform shows the body after each
// physics step.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PendingMoves.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D : uint8_t { Dynamic, Kinematic, Static };

enum class ForceMode2D {
  /// Acts over the coming physics step: velocity change = force × step / mass.
  Force,
  /// Acts at once: velocity change = impulse / mass.
  Impulse,
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  /// Dynamic bodies only; values below 0.0001 are raised to it.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Linear drag: the velocity shrinks by 1 / (1 + step × drag) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Contacts no longer turn the body; only the transform does.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// The body's position in the world (the transform's while the body is out of the world).
  Vec2 position() const;

  /// Moves the body to `target` during the coming physics step; a dynamic body is still stopped
  /// by what it meets on the way. The last call before the step wins; the body's own velocity
  /// is as before once the step is done. A static body is placed there at once.
  void MovePosition(Vec2 target) {
    if (!inWorld_) return;
    if (type_ == RigidbodyType2D::Static) return Place(target);
    PendingMove& move = (*moves_)[trackIndex_];
    move.target = {target.x, target.y};
    move.moving = true;
  }
  /// From the coming step on, each step moves the body toward the chase's target as MovePosition
  /// would, unless a MovePosition call for that step says otherwise; null stops it. The chase
  /// is read at each step, so its owner changes it in place. Kept while the body leaves and
  /// rejoins the world.
  void SetChase(std::shared_ptr<const Chase> chase);
  /// One-off force or impulse through the centre of mass; ignored unless dynamic and in the world.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  void CreateBody();
  /// Box2D derives mass from density; the set mass wins, with inertia scaled to match.
  void ApplyMass();
  void CancelMove();
  /// Gravity or drag is on: a move turns them off for its step.
  bool pulled() const { return gravityScale_ != 0 || drag_ != 0; }
  /// The move slot's copy of the pull, after the gravity scale or the drag changed.
  void RefreshPull();
  void Place(Vec2 target);

  PhysicsWorld* physics_ = nullptr;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  std::shared_ptr<const Chase> chase_;
  // What MovePosition reads, on a cache line of its own: a loop moving many bodies touches one
  // line of each of their components.
  alignas(64) PendingMoves* moves_ = nullptr;
  uint32_t trackIndex_ = 0;  // the body's place in the simulation (and its move slot) while in it
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool inWorld_ = false;
  bool freezeRotation_ = false;
  b2Body* body_ = nullptr;
  Vec2 velocity_;  // kept until the body exists
};

}  // namespace engine
