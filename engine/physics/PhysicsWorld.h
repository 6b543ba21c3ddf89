#pragma once
// The 2D physics of one World, over Box2D. Created on first use by the first body or collider
// (`world.System<PhysicsWorld>()`). Each physics step it moves bodies whose transforms game code
// changed, applies pending MovePosition calls, steps Box2D, writes the bodies back into their
// transforms and then calls the contact hooks of both objects of every contact that began or
// ended. Bodies leave Box2D only outside its step and outside the contact hooks, so hooks may
// destroy or deactivate anything.
//
// Who is told: every active, enabled component of a side that is active and not being destroyed,
// checked again before each call. An entry is not told about an object already being destroyed
// (a shot used up by its first hit hits nothing else in the same step); a contact with a
// destroyed object ends without an exit. Triggers report entries only. A collider's shapes
// count as one: it is entered once per other collider.
//
// A body whose object is destroyed leaves the simulation at once but Box2D over the following
// steps, a few dozen a step, so a bomb's hundred kills cost no hundred body removals in one frame.
// Until then it sleeps where it was, touches nothing and tells nothing.
//
// Collision is discrete: bodies are not swept between steps, so something that moves further
// than its own size in one step can pass a thin wall (a fast object casts ahead of itself
// instead). A crowd pressing into the walls then costs no time-of-impact work.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/PendingMoves.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public WorldSystem, private b2ContactListener {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Acceleration of every dynamic body, times its gravity scale; (0, −9.81) at start.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  /// Bodies taking part in the simulation (those of active objects).
  size_t bodyCount() const { return tracked_.size(); }

  void AfterFixedUpdate(float step) override;
  /// Milliseconds Box2D itself spent in the last step (benchmarks split the frame with it).
  float lastBox2DStepMs() const { return world_.GetProfile().step; }
  /// The Box2D world as it stands, to read (the benchmark's bare peer copies its bodies).
  const b2World& simulation() const { return world_; }
  /// Called with the Box2D world right before each of its steps, with the velocities it is
  /// stepped with (MovePosition's among them, which the step undoes); for benchmarks.
  void SetBeforeStep(std::function<void(const b2World&)> observer) { beforeStep_ = std::move(observer); }
  /// A body of a destroyed object still waiting to leave Box2D (see above); copies leave it out.
  static bool IsRetired(const b2Body& body);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // A body in the simulation, the poses last exchanged with its transform and the transform's
  // change count then. Its move slot has the same place in moves_.
  struct Tracked {
    b2Body* body;
    Transform* transform;
    Rigidbody2D* rigidbody;  // null for a collider's own static body
    Vec2 position;
    float rotation;
    uint32_t seen;
    b2Vec2 bodyPosition;
    float bodyAngle;
  };
  struct ContactEvent {
    Ref<Collider2D> a, b;
    bool begin;
    bool trigger;
    // An exit is not told to a side already inactive when the contact ended, even if it is
    // active again by the time of the dispatch.
    bool toA, toB;
  };
  // Box2D changes that would end contacts wait while the contact hooks run.
  struct Deferred {
    enum Kind : uint8_t { kDisableBody, kEnableBody, kDestroyBody, kDestroyFixture } kind;
    b2Body* body;
    b2Fixture* fixture;
    Rigidbody2D* rigidbody;  // its mass is set again once a fixture is gone
  };

  // For the components of this module.
  b2World& box2d() { return world_; }
  /// A fixture's user data: its collider, with the low bit set when the collider has several
  /// fixtures and its touches are counted per collider pair, the next one once its object is
  /// being taken apart, and the third once its body is retired (its collider may be freed).
  static constexpr uintptr_t kCounted = 1, kRemoved = 2, kRetired = 4;
  static uintptr_t FixtureTag(Collider2D& collider, bool counted) {
    return reinterpret_cast<uintptr_t>(&collider) | (counted ? kCounted : 0);
  }
  static Collider2D& ColliderOf(b2Fixture& fixture);
  /// Puts a body into the simulation at its transform's pose (returns its place among the
  /// tracked bodies, which its rigidbody, if any, is told again whenever it changes), or takes
  /// it out.
  uint32_t AddBody(b2Body& body, Transform& transform, Rigidbody2D* rigidbody = nullptr);
  void RemoveBody(b2Body& body);
  /// Out of the simulation and out of Box2D (no disabling first: both end its contacts and drop
  /// its broad-phase proxies). `objectRemoved`: its object is being taken apart, so the contacts
  /// it ends need no exits, which its fixtures then say without a look at the object, and the
  /// body is retired rather than destroyed, unless a counted pair may still name its collider.
  void DestroyBody(b2Body& body, bool objectRemoved);
  void Retire(b2Body& body);
  /// Destroys the longest-retired bodies, a share of those waiting (`BacklogShare`).
  void RemoveRetired();
  /// Stops exchanging poses with the body; false if it was not in the simulation.
  bool Untrack(b2Body& body);
  void DestroyFixture(b2Body& body, b2Fixture& fixture, Rigidbody2D* rigidbody);

  /// Before the step: places each body whose transform game code changed, then starts its move
  /// (a chase's step when no MovePosition call asked for one).
  void SyncFromTransforms(float step);
  /// Places the body where game code moved its transform since the last exchange, if it did.
  static void ReadTransform(Tracked& t);
  static void StartMove(PendingMove& move, b2Body& body, float step);
  /// After the step: gives each moved body its own velocity back, then shows it in its transform.
  void SyncToTransforms();
  static void FinishMove(PendingMove& move, const Tracked& t);
  /// Shows an awake body's new pose in its transform, noting what the transform reads back so
  /// only a change by game code counts as a move.
  static void WriteBack(Tracked& t);
  void DispatchContacts();
  void Deliver(const ContactEvent& e, Collider2D& self, Collider2D& other);
  void Run(const Deferred& op);
  void Flush();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void Record(b2Contact* contact, bool begin);
  // A retired body's contacts are switched off each step, so nothing meets it.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  b2World world_;
  std::vector<Tracked> tracked_;
  PendingMoves moves_;
  std::vector<ContactEvent> events_, dispatching_;
  std::vector<Deferred> deferred_;
  std::vector<b2Body*> retired_;  // oldest first
  std::map<std::pair<const Collider2D*, const Collider2D*>, int> touches_;
  bool inHooks_ = false;
  std::function<void(const b2World&)> beforeStep_;
};

}  // namespace engine
