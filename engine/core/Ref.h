#pragma once
// Weak handle to an object or one of its components: an object slot plus a generation, so a
// handle to something destroyed reads as empty instead of dangling.
#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;

namespace detail {
bool SlotAlive(uint32_t index, uint32_t generation);
uint32_t SlotIndexOf(const GameObject& object);
uint32_t SlotGenerationOf(const GameObject& object);
GameObject& OwnerOf(const GameObject& object);
template <class T>
GameObject& OwnerOf(const T& component) { return component.gameObject(); }
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty handle
  Ref(T* target) { Reset(target); }  // NOLINT: handles are taken from raw pointers freely
  Ref(T& target) { Reset(&target); }  // NOLINT

  /// The target, or nullptr once its object has been destroyed.
  T* get() const { return ptr_ && detail::SlotAlive(index_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  /// Where the target is or was, only to fetch memory ahead: never to read through unless get()
  /// says it is alive.
  const void* address() const { return ptr_; }
  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }

 private:
  void Reset(T* target) {
    ptr_ = target;
    if (!target) return;
    const GameObject& owner = detail::OwnerOf(*target);
    index_ = detail::SlotIndexOf(owner);
    generation_ = detail::SlotGenerationOf(owner);
  }
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
