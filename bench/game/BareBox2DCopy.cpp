/*
 * Rebuilds the bodies of one b2World in a second one and replays noted velocities there, so that
 * the bare step can be timed alone. CopyFrom fills a map from each original body to its twin,
 * TakeVelocities adds one list per call, and ApplyVelocities joins the two before Step. CopyFrom
 * has to come first, because Step uses the world it creates; noted steps outlive a new copy until
 * they are cleared.
 */
#include "bench/game/BareBox2DCopy.h"

#include <chrono>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace bench {

namespace {
// The engine's step settings (engine/physics/PhysicsWorld.cpp).
constexpr float kStep = 0.02f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

void BareBox2DCopy::CopyFrom(const b2World& source) {
  world_ = std::make_unique<b2World>(source.GetGravity());
  world_->SetContinuousPhysics(source.GetContinuousPhysics());
  // The old twins were freed with the world replaced above, so their pointers must go too.
  twinOf_.clear();
  // Box2D lists the newest body first; copying from the oldest keeps the same order.
  std::vector<const b2Body*> bodies;
  // Bodies of destroyed objects waiting to leave Box2D take no part in the game's steps.
  for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext())
    if (!engine::PhysicsWorld::IsRetired(*b)) bodies.push_back(b);
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    const b2Body& from = **it;
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    b2Body* to = world_->CreateBody(&def);
    twinOf_[&from] = to;
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      // CreateFixture clones the shape, so pointing at the source's own is enough.
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      to->CreateFixture(&fd);
    }
    // Fixture densities give the mass; an explicit mass (the engine sets some) wins.
    b2MassData mass;
    from.GetMassData(&mass);
    // Has to follow the fixtures, since adding one with a density above zero recomputes the mass;
    // Box2D ignores the call for bodies that are not dynamic.
    to->SetMassData(&mass);
  }
}

void BareBox2DCopy::TakeVelocities(const b2World& source) {
  // A list is added even when no body qualifies, so the index stays the step number: after 25
  // calls, 0 to 24 are valid.
  std::vector<Steering>& taken = taken_.emplace_back();
  taken.reserve(static_cast<size_t>(source.GetBodyCount()));
  for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody)
      taken.push_back({b, b->GetLinearVelocity(), b->GetAngularVelocity(), b->GetGravityScale(), b->GetLinearDamping()});
}

void BareBox2DCopy::ApplyVelocities(int step) {
  for (const Steering& s : taken_[static_cast<size_t>(step)]) {
    // The original's address serves only as a key and is not dereferenced, so it may already be
    // destroyed.
    auto twin = twinOf_.find(s.original);
    if (twin == twinOf_.end()) continue;
    b2Body& to = *twin->second;
    to.SetLinearVelocity(s.velocity);
    to.SetAngularVelocity(s.angularVelocity);
    to.SetGravityScale(s.gravityScale);
    to.SetLinearDamping(s.drag);
  }
}

double BareBox2DCopy::Step() {
  const auto start = std::chrono::steady_clock::now();
  world_->Step(kStep, kVelocityIterations, kPositionIterations);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
