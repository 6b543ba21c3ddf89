/*
 * Holds a body's settings in fields, so they can be set before any Box2D body exists, and copies
 * them into the body once there is one. The first enable creates the body; disabling takes it out
 * of the simulation but keeps it for the next enable, and destruction gives it up. While
 * `inWorld_` is true, `trackIndex_` names this body's slot in the shared move list, so slot access
 * is guarded by that flag.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kMinimumMass = 0.0001f;

b2BodyType Box2DType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  // A move requested under the old type is dropped rather than carried out under the new one.
  CancelMove();
  body_->SetType(Box2DType(type));
  // Box2D's SetType recomputes mass from fixture density, so the set mass has to be applied again;
  // SetFixedRotation does the same.
  ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass >= kMinimumMass ? mass : kMinimumMass;  // NaN too
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  // Setting the same scale again leaves a sleeping body asleep.
  if (body_ && scale != gravityScale_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);  // a body hanging at rest falls once its gravity is on
  }
  gravityScale_ = scale;
  // Must follow the assignment, because pulled() reads the field.
  RefreshPull();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag > 0 ? drag : 0;
  RefreshPull();
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

Vec2 Rigidbody2D::position() const {
  if (!inWorld_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::Place(Vec2 target) {
  // Physics is 2D, so the transform keeps its own z.
  Vec3 p = transform().position();
  transform().SetPosition({target.x, target.y, p.z});
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!inWorld_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    body_->ApplyForceToCenter({force.x, force.y}, true);
  else
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnEnable() {
  if (!body_) CreateBody();
  trackIndex_ = physics_->AddBody(*body_, transform(), this);
  // Set last: from here on other methods index the move list with `trackIndex_`, which must be
  // valid by then.
  inWorld_ = true;
}

void Rigidbody2D::SetChase(std::shared_ptr<const Chase> chase) {
  chase_ = std::move(chase);
  // The slot holds a bare pointer; `chase_` keeps the object alive.
  if (inWorld_) (*moves_)[trackIndex_].chase = chase_.get();
}

void Rigidbody2D::OnDisable() {
  // Has to run before `inWorld_` is cleared, or it would do nothing.
  CancelMove();
  // An object being taken apart loses its body in OnDestroy, which ends the same contacts.
  if (body_ && !gameObject().isBeingRemoved()) physics_->RemoveBody(*body_);
  inWorld_ = false;
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  CancelMove();
  // The colliders with shapes on the body (one without shapes holds no Box2D pointers to lose).
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) PhysicsWorld::ColliderOf(*f).Detach();
  physics_->DestroyBody(*body_, gameObject().isBeingRemoved());
  body_ = nullptr;
}

void Rigidbody2D::CreateBody() {
  physics_ = &gameObject().world().System<PhysicsWorld>();
  moves_ = &physics_->moves_;
  b2BodyDef def;
  def.type = Box2DType(type_);
  def.linearVelocity = {velocity_.x, velocity_.y};
  def.gravityScale = gravityScale_;
  def.linearDamping = drag_;
  def.fixedRotation = freezeRotation_;
  Vec3 p = transform().position();
  def.position = {p.x, p.y};
  def.angle = transform().rotation() * kDegToRad;
  body_ = physics_->box2d().CreateBody(&def);
  // Colliders enabled before this body existed join it now.
  for (Collider2D* c : gameObject().GetComponents<Collider2D>())
    if (c->isActiveAndEnabled() && c->rigidbody_ != this) c->AttachTo(*body_, this);
  ApplyMass();
}

// Sums the fixtures' density-based mass data, then scales it to the set mass. With fixtures of
// mass 1 and 3 and `mass_` 2, the scale is 0.5: inertia is halved, while the centre stays weighted
// 1/4 to 3/4.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData total{0, {0, 0}, 0};
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData m;
    f->GetMassData(&m);
    total.mass += m.mass;
    total.center += m.mass * m.center;
    total.I += m.I;
  }
  // Without fixture mass, the whole mass sits at the body's origin with no inertia.
  b2MassData data{mass_, {0, 0}, 0};
  if (total.mass > 0) {
    float scale = mass_ / total.mass;
    data.center = (1.0f / total.mass) * total.center;
    data.I = total.I * scale;
  }
  body_->SetMassData(&data);
}

void Rigidbody2D::RefreshPull() {
  if (inWorld_) (*moves_)[trackIndex_].pulled = pulled();
}

void Rigidbody2D::CancelMove() {
  if (inWorld_) (*moves_)[trackIndex_].moving = false;
}

}  // namespace engine
