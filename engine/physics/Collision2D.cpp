/*
 * The accessors all read through collider, the other side of the contact, so it must be set before
 * they are called.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

Transform& Collision2D::transform() const { return collider->transform(); }

Rigidbody2D* Collision2D::rigidbody() const { return collider->attachedRigidbody(); }

}  // namespace engine
