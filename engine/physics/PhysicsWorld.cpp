#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Backlog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Chase.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Bodies and transforms live apart in memory: the loops over them fetch a few ahead.
constexpr size_t kAhead = 8;
// What the engine reads of any component first: its class and owner, and its flags.
constexpr size_t kComponentHead = 24;
// What the syncs read of a transform: its parent, pose and change count.
constexpr size_t kTransformHead = 40;
// Box2D keeps a body's flags and pose in its first 60 bytes, and its velocity right after.
constexpr size_t kBodyPose = 60, kBodyMotion = 72;

// Index + 1 of the body in the tracked list, 0 while it is out of the simulation, and
// kRetiredSlot once retired.
uintptr_t& TrackSlot(b2Body& body) { return body.GetUserData().pointer; }
constexpr uintptr_t kRetiredSlot = ~uintptr_t{0};

bool Takes(const GameObject& o) { return o.activeInHierarchy() && !o.isDestroying(); }
}  // namespace

Collider2D& PhysicsWorld::ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer & ~(kCounted | kRemoved | kRetired));
}

bool PhysicsWorld::IsRetired(const b2Body& body) {
  return const_cast<b2Body&>(body).GetUserData().pointer == kRetiredSlot;
}

PhysicsWorld::PhysicsWorld(World&) : world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactListener(this);
  world_.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() { world_.SetContactListener(nullptr); }

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (gravity == this->gravity()) return;
  world_.SetGravity({gravity.x, gravity.y});
  // Box2D leaves resting bodies asleep, but they feel the new pull.
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// ---- bodies --------------------------------------------------------------------------------

uint32_t PhysicsWorld::AddBody(b2Body& body, Transform& transform, Rigidbody2D* rigidbody) {
  if (uintptr_t slot = TrackSlot(body); slot != 0) return static_cast<uint32_t>(slot - 1);
  Vec3 p = transform.position();
  float r = transform.rotation();
  body.SetTransform({p.x, p.y}, r * kDegToRad);
  tracked_.push_back(
      {&body, &transform, rigidbody, p.xy(), r, transform.changeCount(), body.GetPosition(), body.GetAngle()});
  moves_.push_back(
      {{0, 0}, {0, 0}, false, rigidbody && rigidbody->pulled(), rigidbody ? rigidbody->chase_.get() : nullptr});
  TrackSlot(body) = tracked_.size();
  Run({Deferred::kEnableBody, &body, nullptr, nullptr});
  return static_cast<uint32_t>(tracked_.size() - 1);
}

bool PhysicsWorld::Untrack(b2Body& body) {
  uintptr_t slot = TrackSlot(body);
  if (slot == 0 || slot == kRetiredSlot) return false;
  const Tracked& last = tracked_.back();
  TrackSlot(*last.body) = slot;
  if (last.rigidbody) last.rigidbody->trackIndex_ = static_cast<uint32_t>(slot - 1);
  tracked_[slot - 1] = last;
  tracked_.pop_back();
  moves_[slot - 1] = moves_.back();
  moves_.pop_back();
  TrackSlot(body) = 0;
  return true;
}

void PhysicsWorld::RemoveBody(b2Body& body) {
  if (Untrack(body)) Run({Deferred::kDisableBody, &body, nullptr, nullptr});
}

void PhysicsWorld::DestroyBody(b2Body& body, bool objectRemoved) {
  Untrack(body);
  // A pair counted per collider is keyed by the colliders' addresses, which must not outlive
  // them: while any is open, bodies go at once and end their pairs with their colliders alive.
  if (objectRemoved) {
    if (touches_.empty()) return Retire(body);
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer |= kRemoved;
  }
  Run({Deferred::kDestroyBody, &body, nullptr, nullptr});
}

void PhysicsWorld::Retire(b2Body& body) {
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer |= kRetired;
  TrackSlot(body) = kRetiredSlot;
  // Asleep it stays put; woken by a neighbour's touch it has no velocity or pull to move it.
  body.SetGravityScale(0);
  body.SetAwake(false);
  retired_.push_back(&body);
}

void PhysicsWorld::RemoveRetired() {
  const size_t n = BacklogShare(retired_.size());
  for (size_t i = 0; i < n; ++i) world_.DestroyBody(retired_[i]);
  retired_.erase(retired_.begin(), retired_.begin() + static_cast<ptrdiff_t>(n));
}

void PhysicsWorld::DestroyFixture(b2Body& body, b2Fixture& fixture, Rigidbody2D* rigidbody) {
  Run({Deferred::kDestroyFixture, &body, &fixture, rigidbody});
}

void PhysicsWorld::Run(const Deferred& op) {
  if (inHooks_) {
    deferred_.push_back(op);
    return;
  }
  switch (op.kind) {
    case Deferred::kDisableBody: op.body->SetEnabled(false); break;
    case Deferred::kEnableBody: op.body->SetEnabled(true); break;
    case Deferred::kDestroyBody: world_.DestroyBody(op.body); break;
    case Deferred::kDestroyFixture:
      op.body->DestroyFixture(op.fixture);
      if (op.rigidbody && op.rigidbody->body_ == op.body) op.rigidbody->ApplyMass();
      break;
  }
}

void PhysicsWorld::Flush() {
  // Ending contacts here records their exits for the next dispatch.
  for (size_t i = 0; i < deferred_.size(); ++i) Run(deferred_[i]);
  deferred_.clear();
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::AfterFixedUpdate(float step) {
  RemoveRetired();
  SyncFromTransforms(step);
  if (beforeStep_) beforeStep_(world_);
  world_.Step(step, kVelocityIterations, kPositionIterations);
  SyncToTransforms();
  DispatchContacts();
}

void PhysicsWorld::SyncFromTransforms(float step) {
  for (size_t i = 0, n = tracked_.size(); i < n; ++i) {
    if (i + kAhead < n) {
      Prefetch<kTransformHead>(tracked_[i + kAhead].transform);
      // All of the body: the velocity a move sets wakes it, which clears its sleep timer at the end.
      const PendingMove& next = moves_[i + kAhead];
      if (next.moving || next.chase) Prefetch(tracked_[i + kAhead].body);
    }
    Tracked& t = tracked_[i];
    PendingMove& move = moves_[i];
    ReadTransform(t);
    if (!move.moving && move.chase && move.chase->on) {
      Vec2 to = ChaseStep(*move.chase, t.transform->position(), step);
      move.target = {to.x, to.y};
      move.moving = true;
    }
    if (move.moving) StartMove(move, *t.body, step);
  }
}

inline void PhysicsWorld::ReadTransform(Tracked& t) {
  const Transform& transform = *t.transform;
  // A child moves with its parents, which its own count does not see.
  if (transform.changeCount() == t.seen && !transform.parent()) return;
  t.seen = transform.changeCount();
  Vec3 p = transform.position();
  float r = transform.rotation();
  if (p.x == t.position.x && p.y == t.position.y && r == t.rotation) return;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) return;
  t.body->SetTransform({p.x, p.y}, r * kDegToRad);
  if (t.body->GetType() != b2_staticBody) t.body->SetAwake(true);
  t.position = p.xy();
  t.rotation = r;
  t.bodyPosition = t.body->GetPosition();
  t.bodyAngle = t.body->GetAngle();
}

inline void PhysicsWorld::StartMove(PendingMove& move, b2Body& body, float step) {
  move.velocity = body.GetLinearVelocity();
  b2Vec2 d = move.target - body.GetPosition();
  body.SetLinearVelocity({d.x / step, d.y / step});
  // Gravity and drag would pull the body off the line to its target. The component holds the
  // same values as the body, so a body without them is left alone.
  if (move.pulled) {
    body.SetGravityScale(0);
    body.SetLinearDamping(0);
  }
}

void PhysicsWorld::SyncToTransforms() {
  for (size_t i = 0, n = tracked_.size(); i < n; ++i) {
    if (i + kAhead < n) {
      // A moved body's velocity is given back: the line after its pose.
      if (moves_[i + kAhead].moving)
        Prefetch<kBodyMotion>(tracked_[i + kAhead].body);
      else
        Prefetch<kBodyPose>(tracked_[i + kAhead].body);
      Prefetch<kTransformHead>(tracked_[i + kAhead].transform);
    }
    Tracked& t = tracked_[i];
    if (moves_[i].moving) FinishMove(moves_[i], t);
    WriteBack(t);
  }
}

inline void PhysicsWorld::FinishMove(PendingMove& move, const Tracked& t) {
  move.moving = false;
  t.body->SetLinearVelocity(move.velocity);
  if (move.pulled) {
    t.body->SetGravityScale(t.rigidbody->gravityScale_);
    t.body->SetLinearDamping(t.rigidbody->drag_);
  }
}

inline void PhysicsWorld::WriteBack(Tracked& t) {
  if (!t.body->IsAwake()) return;
  const b2Vec2& p = t.body->GetPosition();
  float a = t.body->GetAngle();
  bool moved = p != t.bodyPosition;
  bool turned = a != t.bodyAngle;
  if (!moved && !turned) return;
  Transform& transform = *t.transform;
  if (moved) {
    transform.SetPosition({p.x, p.y, transform.position().z});
    t.bodyPosition = p;
  }
  if (turned) {
    transform.SetRotation(a * kRadToDeg);
    t.bodyAngle = a;
  }
  t.seen = transform.changeCount();
  t.position = transform.position().xy();
  t.rotation = transform.rotation();
}

// ---- contacts ------------------------------------------------------------------------------

void PhysicsWorld::BeginContact(b2Contact* contact) { Record(contact, true); }

void PhysicsWorld::EndContact(b2Contact* contact) { Record(contact, false); }

void PhysicsWorld::Record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const uintptr_t tags = fa->GetUserData().pointer | fb->GetUserData().pointer;
  // A retired body's collider may be gone, and it had no counted pairs when it was retired.
  if (tags & kRetired) return;
  // A crowd destroyed at once ends thousands of contacts here: those need no look at the objects.
  if (!begin && (tags & (kCounted | kRemoved)) == kRemoved) return;
  Collider2D& a = ColliderOf(*fa);
  Collider2D& b = ColliderOf(*fb);
  if (tags & kCounted) {
    const Collider2D* pa = &a;
    const Collider2D* pb = &b;
    auto it = touches_.try_emplace(pa < pb ? std::pair(pa, pb) : std::pair(pb, pa), 0).first;
    int before = it->second;
    it->second += begin ? 1 : -1;
    if (it->second <= 0) touches_.erase(it);
    if (begin ? before != 0 : before != 1) return;
  }
  // The object is freed before the next dispatch, which would drop the exit for its lost side.
  if (!begin && (a.gameObject().isBeingRemoved() || b.gameObject().isBeingRemoved())) return;
  bool trigger = fa->IsSensor() || fb->IsSensor();
  if (trigger && !begin) return;  // triggers report entries only
  events_.push_back({&a, &b, begin, trigger, begin || Takes(a.gameObject()), begin || Takes(b.gameObject())});
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (retired_.empty()) return;
  if ((contact->GetFixtureA()->GetUserData().pointer | contact->GetFixtureB()->GetUserData().pointer) & kRetired)
    contact->SetEnabled(false);
}

void PhysicsWorld::DispatchContacts() {
  if (events_.empty()) return;
  // Hooks may end contacts (recorded into events_ for the next dispatch) while this list runs.
  std::swap(events_, dispatching_);
  inHooks_ = true;
  // A bomb's victims lie apart in memory: each contact's chain of reads (its colliders, their
  // objects, the objects' component lists, the components with contact hooks) is fetched in
  // stages a few contacts ahead. What a contact recorded in this step names is freed in a later
  // frame at the earliest, so reading ahead through it is safe even if it is on its way out.
  const size_t n = dispatching_.size();
  auto side = [&](size_t i, bool first) {
    const ContactEvent& e = dispatching_[i];
    return static_cast<const Collider2D*>((first ? e.a : e.b).address());
  };
  constexpr size_t kStage = 2;
  for (size_t i = 0; i < n; ++i) {
    for (bool first : {true, false}) {
      if (i + 4 * kStage < n) Prefetch<kComponentHead>(side(i + 4 * kStage, first));
      if (i + 3 * kStage < n) side(i + 3 * kStage, first)->gameObject().PrefetchState();
      if (i + 2 * kStage < n) {
        const auto& list = side(i + 2 * kStage, first)->gameObject().components();
        Prefetch(list.data(), list.size() * sizeof(list[0]));
      }
      if (i + kStage < n) {
        const GameObject& o = side(i + kStage, first)->gameObject();
        for (uint64_t places = o.contactComponents() & ~(uint64_t{1} << 63); places; places &= places - 1)
          Prefetch<kComponentHead>(o.components()[static_cast<size_t>(std::countr_zero(places))].get());
      }
    }
    const ContactEvent& e = dispatching_[i];
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;  // a destroyed object's contacts end without callbacks
    if (e.toA) Deliver(e, *a, *b);
    if (e.toB) Deliver(e, *b, *a);
  }
  dispatching_.clear();
  inHooks_ = false;
  Flush();
}

void PhysicsWorld::Deliver(const ContactEvent& e, Collider2D& self, Collider2D& other) {
  GameObject& me = self.gameObject();
  // A crowd's components mostly have no contact hooks: only those with one are read.
  if (!me.AnyComponentHooks(e.trigger ? detail::kTriggerEnter : e.begin ? detail::kCollisionEnter : detail::kCollisionExit))
    return;
  GameObject& it = other.gameObject();
  // A destroyed object touches nothing more; a deactivated one did touch during the step, and
  // the exit that follows keeps the other side's enters and exits paired.
  auto live = [&] { return Takes(me) && (!e.begin || !it.isDestroying()); };
  if (!live()) return;
  const auto& components = me.components();
  const size_t n = components.size();
  Collision2D collision{&other, &self};
  auto tell = [&](Component& c) {
    if (!c.isActiveAndEnabled()) return;
    if (e.trigger)
      c.OnTriggerEnter2D(other);
    else if (e.begin)
      c.OnCollisionEnter2D(collision);
    else
      c.OnCollisionExit2D(collision);
  };
  for (uint64_t places = me.contactComponents(); places && live(); places &= places - 1) {
    const auto i = static_cast<size_t>(std::countr_zero(places));
    if (i < 63) {
      tell(*components[i]);
      continue;
    }
    for (size_t j = 63; j < n && live(); ++j) tell(*components[j]);
  }
}

}  // namespace engine
