#pragma once
// Base of the 2D colliders. A collider's shapes sit on the object's Rigidbody2D, or on a static
// body of its own when the object has none. Geometry is in world units relative to the object's
// origin (the transform's scale does not apply) and turns with the object. A collider made of
// several shapes counts as one: a neighbour touching two of its segments is entered once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  /// A trigger reports OnTriggerEnter2D and pushes nothing. Switching rebuilds the shapes, so
  /// an overlap that goes on is reported afresh in its new kind at the next step.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// Two colliders pair only when each one's category has a bit in the other's mask.
  uint16_t category() const { return category_; }
  void SetCategory(uint16_t bits);
  uint16_t mask() const { return mask_; }
  void SetMask(uint16_t bits);
  /// The Rigidbody2D the shapes are on, or nullptr for a static collider.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  /// World-space box around the shapes at the transform's current pose.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// The Box2D shapes in body space, offset included; kept current by the subclass.
  virtual int shapeCount() const = 0;
  virtual const b2Shape& shape(int index) const = 0;
  /// Subclasses call this after changing their geometry: live shapes are rebuilt.
  void ShapeChanged();
  /// Recomputes the shapes from the subclass's parameters and offset().
  virtual void BuildShapes() = 0;

 private:
  friend class Rigidbody2D;
  friend class PhysicsWorld;
  void AttachTo(b2Body& body, Rigidbody2D* rigidbody);
  void CreateFixtures();
  void DestroyFixtures();
  void Detach();  // the body goes away together with the fixtures

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;  // null while body_ is the collider's own static body
  std::vector<b2Fixture*> fixtures_;
  bool isTrigger_ = false;
  Vec2 offset_;
  uint16_t category_ = 0x0001;
  uint16_t mask_ = 0xFFFF;
};

}  // namespace engine
