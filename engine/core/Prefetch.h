#pragma once
// Asks the processor to start fetching an object the code will touch soon: every cache line
// that holds one of its first `Bytes` bytes (all of it by default). Loops over objects
// scattered in memory issue this a few elements ahead, for the part of each they read.
// The count is fixed when compiled, so a call is one prefetch per line it may span and no loop.
// A prefetch never faults: a null or stale pointer only fetches nothing useful.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

template <size_t Bytes, class T>
inline void Prefetch(const T* object) {
  static_assert(Bytes > 0);
  constexpr uintptr_t kLine = 64;
  const auto from = reinterpret_cast<uintptr_t>(object);
  // One address per line's width covers every line but perhaps the one of the last byte.
  [&]<size_t... K>(std::index_sequence<K...>) {
    (__builtin_prefetch(reinterpret_cast<const void*>(from + K * kLine)), ...);
  }(std::make_index_sequence<(Bytes - 1) / kLine + 1>{});
  if constexpr ((Bytes - 1) % kLine != 0) __builtin_prefetch(reinterpret_cast<const void*>(from + Bytes - 1));
}

template <class T>
inline void Prefetch(const T* object) {
  Prefetch<sizeof(T)>(object);
}

}  // namespace engine
