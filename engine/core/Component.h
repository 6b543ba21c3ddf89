#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the lifecycle hooks in the
// order fixed by the engine contract: Awake, OnEnable, Start, then FixedUpdate (per physics step,
// followed by the contact hooks), Update, routines, LateUpdate (per frame); OnDisable, OnDestroy.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  /// Disabling calls OnDisable and stops updates; timed routines keep running.
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return enableNotified_; }
  /// Started, enabled, active and not being destroyed: what the per-frame and per-step hooks need.
  bool getsUpdates() const { return dispatch_; }
  /// The id of the component's own class.
  ComponentTypeId typeId() const { return type_; }

  template <class T>
  T* GetComponent() const;

  /// Starts a timed routine owned by this component; it runs at once up to its first wait and is
  /// stopped when the object is deactivated or destroyed. Does nothing on an inactive object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionExit2D(Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  /// getsUpdates() turned on or off: started, enabled or disabled, (de)activated, or marked for
  /// destruction (at the Destroy call, before OnDisable).
  virtual void OnUpdatesChanged() {}

 private:
  friend class GameObject;
  friend class World;
  void RefreshDispatch();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;
  bool started_ = false;
  bool dead_ = false;
  bool unlisted_ = false;  // its object, being destroyed, left the lookup lists for good
  bool startedRoutines_ = false;  // ever: lets teardown skip the search for its routines
  bool dispatch_ = false;  // started, enabled, active and not being destroyed: gets updates
  uint8_t hooks_ = 0;      // which hooks the class overrides (detail::HookBits)
  ComponentTypeId type_ = 0;
  uint32_t slot_ = 0;      // place among its object's components
};

}  // namespace engine
