#pragma once
// A node of the scene: name, tag, active flag, transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name, uint32_t index, uint32_t generation);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs Awake (first time) and OnEnable on the subtree; deactivation runs OnDisable
  /// and stops the subtree's timed routines.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  uint32_t slotIndex() const { return index_; }
  uint32_t generation() const { return generation_; }
  /// True from Destroy() until the object is removed at the end of the frame.
  bool isDestroying() const { return destroying_; }
  /// True while the world takes the object apart (its OnDisable and OnDestroy calls); it is
  /// gone (handles empty, out of every list) before the next physics step or update, and its
  /// memory is freed over the next few frames.
  bool isBeingRemoved() const { return removing_; }
  /// Kept when the scene changes.
  bool survivesSceneLoad() const { return survivesLoad_; }

  /// Adds a component; on a live, active object its Awake and OnEnable run at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// Searches this object and then its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Whether any of its components overrides one of these hooks (`detail::HookBits`).
  bool AnyComponentHooks(uint8_t hooks) const { return (hooks_ & hooks) != 0; }
  /// The places of its components that override a contact hook, a bit each; the last bit stands
  /// for every place from 63 on. Contacts are told to these alone.
  uint64_t contactComponents() const { return contactComponents_; }
  /// Starts fetching its flags and component list, for loops over objects scattered in memory.
  [[gnu::always_inline]] void PrefetchState() const {
    Prefetch(&activeSelf_, static_cast<size_t>(reinterpret_cast<const char*>(&components_ + 1) -
                                               reinterpret_cast<const char*>(&activeSelf_)));
  }

  /// Called by Transform when the parent changes.
  void OnHierarchyChanged(bool wasActiveInHierarchy);

 private:
  friend class World;
  void AttachComponent(std::unique_ptr<Component> c, uint8_t hooks, ComponentTypeId type);
  void RefreshActive(bool wasActive);
  /// Puts the object in the world's lookup lists while it is active and not being destroyed,
  /// and takes it out otherwise.
  void RefreshListed();

  World& world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  uint32_t index_;
  uint32_t generation_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;  // false while a prefab or scene is still being built
  bool destroying_ = false;
  bool removing_ = false;
  bool survivesLoad_ = false;
  bool listed_ = false;
  uint8_t hooks_ = 0;  // what its components override, together
  uint64_t contactComponents_ = 0;
  std::vector<GameObject*>* tagList_ = nullptr;  // the world's list for the tag, while listed
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
enum HookBits : uint8_t {
  kFixedUpdate = 1,
  kUpdate = 2,
  kLateUpdate = 4,
  kCollisionEnter = 8,
  kCollisionExit = 16,
  kTriggerEnter = 32,
  kContactHooks = kCollisionEnter | kCollisionExit | kTriggerEnter,
  kUpdatesChanged = 64,
};
template <class T>
constexpr uint8_t HooksOf() {
  uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(Collision2D&)>)
    bits |= kCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(Collision2D&)>)
    bits |= kCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>)
    bits |= kTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnUpdatesChanged), void (Component::*)()>) bits |= kUpdatesChanged;
  return bits;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  AttachComponent(std::move(owned), detail::HooksOf<T>(), ComponentTypeOf<T>());
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (T* t = ComponentAs<T>(c.get(), c->type_)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (T* t = ComponentAs<T>(c.get(), c->type_)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
