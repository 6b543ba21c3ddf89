#pragma once
// What a solid contact callback receives: the other object's collider, and this object's own.
namespace engine {

class Collider2D;
class GameObject;
class Transform;
class Rigidbody2D;

struct Collision2D {
  /// The other object's collider.
  Collider2D* collider = nullptr;
  /// The receiving object's collider that takes part in the contact.
  Collider2D* ownCollider = nullptr;

  /// The other object.
  GameObject& gameObject() const;
  Transform& transform() const;
  /// The other object's body, or nullptr when its collider is static.
  Rigidbody2D* rigidbody() const;
};

}  // namespace engine
