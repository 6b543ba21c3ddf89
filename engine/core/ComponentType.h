#pragma once
// Small integer ids for component classes, so lookups compare numbers instead of walking the
// cast machinery: a component knows the id of its own class, and whether that class is a T is
// worked out once per pair of classes (per thread) and then read from a table.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

using ComponentTypeId = uint32_t;

namespace detail {
ComponentTypeId NextComponentTypeId();
/// The is-a answers known so far; -1 where not yet worked out.
std::vector<std::vector<int8_t>>& IsAMemo();
}  // namespace detail

/// The id of class T, the same for the whole process.
template <class T>
ComponentTypeId ComponentTypeOf() {
  static const ComponentTypeId id = detail::NextComponentTypeId();
  return id;
}

/// `c` as a T (its own class, one of its bases or an interface it also implements), or nullptr.
template <class T>
T* ComponentAs(Component* c, ComponentTypeId concrete) {
  const ComponentTypeId wanted = ComponentTypeOf<T>();
  if constexpr (std::is_base_of_v<Component, T>) {
    if (concrete == wanted) return static_cast<T*>(c);
    if constexpr (std::is_final_v<T>) return nullptr;
  }
  auto& memo = detail::IsAMemo();
  if (memo.size() <= concrete) memo.resize(concrete + 1);
  auto& row = memo[concrete];
  if (row.size() <= wanted) row.resize(wanted + 1, -1);
  if (row[wanted] == 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (row[wanted] == 1) return static_cast<T*>(c);
  }
  // An interface beside Component needs the cast itself to find its part of the object.
  T* t = dynamic_cast<T*>(c);
  row[wanted] = t ? 1 : 0;
  return t;
}

}  // namespace engine
