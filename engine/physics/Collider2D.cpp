/*
 * Puts a collider's shapes into Box2D as fixtures and keeps them current as it is enabled,
 * changed, disabled and destroyed. A null body_ means unattached; with body_ set, a null
 * rigidbody_ means the static body is the collider's own to destroy. Filter bits change on live
 * fixtures in place, while geometry and trigger changes replace the fixtures through ShapeChanged.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The default surface of the engine's bodies: some friction, no bounce.
constexpr float kFriction = 0.4f;
}  // namespace

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

// SetFilterData makes Box2D check existing contacts against the new bits, so no rebuild is needed;
// fixtures made later read category_.
void Collider2D::SetCategory(uint16_t bits) {
  category_ = bits;
  for (b2Fixture* f : fixtures_) {
    b2Filter filter = f->GetFilterData();
    filter.categoryBits = bits;
    f->SetFilterData(filter);
  }
}

void Collider2D::SetMask(uint16_t bits) {
  mask_ = bits;
  for (b2Fixture* f : fixtures_) {
    b2Filter filter = f->GetFilterData();
    filter.maskBits = bits;
    f->SetFilterData(filter);
  }
}

Bounds Collider2D::bounds() const {
  Vec3 p = transform().position();
  b2Transform xf({p.x, p.y}, b2Rot(transform().rotation() * kDegToRad));
  b2AABB box;
  bool any = false;
  for (int i = 0; i < shapeCount(); ++i) {
    const b2Shape& s = shape(i);
    for (int child = 0; child < s.GetChildCount(); ++child) {
      b2AABB part;
      s.ComputeAABB(&part, xf, child);
      // A fresh b2AABB is uninitialized, so the first box is copied rather than combined.
      if (any)
        box.Combine(part);
      else
        box = part;
      any = true;
    }
  }
  if (!any) return {p, {}};
  b2Vec2 c = box.GetCenter(), e = box.GetExtents();
  return {{c.x, c.y, p.z}, {e.x, e.y, 0}};
}

void Collider2D::OnEnable() {
  Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  if (rb) {
    // Otherwise the body picks this collider up when it is created.
    if (rb->body_ && rigidbody_ != rb) AttachTo(*rb->body_, rb);
    return;
  }
  // A static body left from an earlier enable is reused with its fixtures; AddBody poses it
  // afresh.
  if (!body_) {
    physics_ = &gameObject().world().System<PhysicsWorld>();
    b2BodyDef def;
    def.type = b2_staticBody;
    body_ = physics_->box2d().CreateBody(&def);
    CreateFixtures();
  }
  physics_->AddBody(*body_, transform());
}

void Collider2D::OnDisable() {
  if (!body_) return;
  if (!rigidbody_) {
    if (!gameObject().isBeingRemoved()) physics_->RemoveBody(*body_);  // else OnDestroy takes it out
  } else if (gameObject().activeInHierarchy() && !gameObject().isDestroying()) {
    // Only this collider is switched off; an inactive object's body leaves with its shapes.
    DestroyFixtures();
    // With rigidbody_ cleared, the next OnEnable attaches the collider again.
    Detach();
  }
}

void Collider2D::OnDestroy() {
  if (!body_) return;
  // Shapes on the object's Rigidbody2D go with its body, which is destroyed with it.
  if (!rigidbody_) physics_->DestroyBody(*body_, gameObject().isBeingRemoved());
  Detach();
}

void Collider2D::ShapeChanged() {
  // Box2D clones a shape into its fixture, so new geometry takes effect only once the fixtures are
  // replaced.
  BuildShapes();
  if (!body_) return;
  DestroyFixtures();
  CreateFixtures();
  // During contact hooks the old fixtures are still on the body here; their deferred removal
  // applies the mass again.
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::AttachTo(b2Body& body, Rigidbody2D* rigidbody) {
  // This comes before Detach, which forgets the body without destroying it.
  if (body_ && !rigidbody_) physics_->DestroyBody(*body_, false);  // its own static body gives way
  Detach();
  physics_ = rigidbody->physics_;
  body_ = &body;
  rigidbody_ = rigidbody;
  CreateFixtures();
  rigidbody->ApplyMass();
}

void Collider2D::CreateFixtures() {
  b2FixtureDef def;
  def.friction = kFriction;
  def.density = 1;
  def.isSensor = isTrigger_;
  def.filter.categoryBits = category_;
  def.filter.maskBits = mask_;
  def.userData.pointer = PhysicsWorld::FixtureTag(*this, shapeCount() > 1);
  for (int i = 0; i < shapeCount(); ++i) {
    def.shape = &shape(i);
    fixtures_.push_back(body_->CreateFixture(&def));
  }
}

void Collider2D::DestroyFixtures() {
  // The world puts removal off while contact hooks run, and uses rigidbody_ to refresh the mass
  // afterwards.
  for (b2Fixture* f : fixtures_) physics_->DestroyFixture(*body_, *f, rigidbody_);
  fixtures_.clear();
}

void Collider2D::Detach() {
  fixtures_.clear();
  body_ = nullptr;
  rigidbody_ = nullptr;
}

}  // namespace engine
