/*
 * Forwards a component's enabling and routine calls to its owner's world, and keeps the flag
 * behind getsUpdates() current. The forwarding goes through owner_, which is null until the
 * component is attached, so a component's constructor can't use it.
 */
#include "engine/core/Component.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
ComponentTypeId NextComponentTypeId() {
  // Atomic, since threads may ask for the ids of different classes at once.
  static std::atomic<ComponentTypeId> next{0};
  return next++;
}

std::vector<std::vector<int8_t>>& IsAMemo() {
  // Per thread, so worlds on different threads never share a table being written.
  thread_local std::vector<std::vector<int8_t>> memo;
  return memo;
}
}  // namespace detail

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (value)
    owner_->world().EnableComponent(*this);
  else
    owner_->world().DisableComponent(*this);
}

void Component::RefreshDispatch() {
  bool was = dispatch_;
  dispatch_ = started_ && enableNotified_ && !dead_ && !owner_->isDestroying();
  // dispatch_ already holds the new value here, so the hook can read it through getsUpdates().
  if (dispatch_ != was && !dead_ && (hooks_ & detail::kUpdatesChanged)) OnUpdatesChanged();
}

RoutineId Component::StartRoutine(Routine routine) {
  return owner_->world().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { owner_->world().StopRoutine(id); }

void Component::StopAllRoutines() { owner_->world().StopRoutinesOf(*this); }

}  // namespace engine
