#pragma once
// Asks the processor to start fetching an object the code will touch soon: every cache line
// that holds one of its first `bytes` bytes (all of it by default). Loops over objects
// scattered in memory issue this a few elements ahead, for the part of each they read.
#include <cstddef>
#include <cstdint>

namespace engine {

// Always inlined: GCC takes a call that only prefetches for one without effect, and drops it.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object, size_t bytes = sizeof(T)) {
  if (!object) return;
  constexpr uintptr_t kLine = 64;
  const auto from = reinterpret_cast<uintptr_t>(object);
  for (uintptr_t at = from & ~(kLine - 1); at < from + bytes; at += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace engine
