/*
 * Keeps an object's components, tag and effective active state in step with the world's lists and
 * notifications. SetActive and a change of parent both lead to RefreshActive, which settles the
 * flags and listing of the whole subtree before the world is notified, once, for the object at its
 * top.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace detail {
bool SlotAlive(uint32_t index, uint32_t generation) {
  World* w = World::Current();
  // Without a current world every slot counts as dead.
  return w && w->SlotAlive(index, generation);
}
uint32_t SlotIndexOf(const GameObject& object) { return object.slotIndex(); }
uint32_t SlotGenerationOf(const GameObject& object) { return object.generation(); }
GameObject& OwnerOf(const GameObject& object) { return const_cast<GameObject&>(object); }
}  // namespace detail

GameObject::GameObject(World& world, std::string name, uint32_t index, uint32_t generation)
    : world_(world), transform_(*this), name_(std::move(name)), index_(index), generation_(generation) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  bool wasListed = listed_;
  // Listing goes by tag, so the object must leave under the old tag before tag_ changes.
  if (wasListed) world_.Unlist(*this);
  tag_ = std::move(tag);
  if (wasListed) world_.List(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint8_t hooks, ComponentTypeId type) {
  c->owner_ = this;
  c->type_ = type;
  c->slot_ = static_cast<uint32_t>(components_.size());
  Component& added = *c;
  components_.push_back(std::move(c));
  hooks_ |= hooks;
  // Slot 2 sets bit 2, while slot 70 shares bit 63; without the cap, shifting by 64 or more would
  // be undefined.
  if (hooks & detail::kContactHooks) contactComponents_ |= uint64_t{1} << std::min<uint32_t>(added.slot_, 63);
  world_.RegisterComponent(added, hooks);
  if (listed_) world_.ListComponent(added);
  // While the object is inactive or still being built, the component is only registered, not
  // enabled.
  if (live_ && activeInHierarchy_) world_.EnableComponent(added);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActive(wasActive);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) { RefreshActive(wasActiveInHierarchy); }

void GameObject::RefreshActive(bool wasActive) {
  Transform* parent = transform_.parent();
  bool parentActive = !parent || parent->gameObject().activeInHierarchy();
  std::vector<GameObject*> stack{this};
  activeInHierarchy_ = activeSelf_ && parentActive;
  RefreshListed();
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (Transform* child : o->transform_.children()) {
      GameObject& c = child->gameObject();
      // A parent's flag is settled before its children are visited, so a child switched off itself
      // keeps everything beneath it inactive.
      c.activeInHierarchy_ = c.activeSelf_ && o->activeInHierarchy_;
      c.RefreshListed();
      stack.push_back(&c);
    }
  }
  // Switching an object on beneath an inactive parent changes activeSelf_ alone, so the world
  // isn't notified.
  if (!live_ || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_)
    world_.NotifyActivation(*this);
  else
    world_.NotifyDeactivation(*this);
}

void GameObject::RefreshListed() {
  // An object marked for destruction can't get back into the lists by being reactivated.
  bool wanted = activeInHierarchy_ && !destroying_;
  if (wanted == listed_) return;
  if (wanted)
    world_.List(*this);
  else
    world_.Unlist(*this);
}

}  // namespace engine
