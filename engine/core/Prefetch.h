#pragma once
// Asks the processor to start fetching an object the code will touch soon: every cache line
// that holds one of its first `Bytes` bytes (all of it by default). Loops over objects
// scattered in memory issue this a few elements ahead, for the part of each they read.
// The count is fixed when compiled, so a call is one prefetch per line it may span and no loop.
// A prefetch never faults: a null or stale pointer only fetches nothing useful.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

template <size_t Bytes, class T>
inline void Prefetch(const T* object) {
  static_assert(Bytes > 0);
  constexpr size_t kLine = 64;
  // An object starts on a multiple of its alignment, so its first bytes span at most this many
  // lines: one address a line's width apart for each but the last, then its last byte.
  constexpr size_t kLines = (Bytes + kLine - std::min(alignof(T), kLine) + kLine - 1) / kLine;
  const auto from = reinterpret_cast<uintptr_t>(object);
  [from]<size_t... K>(std::index_sequence<K...>) {
    (__builtin_prefetch(reinterpret_cast<const void*>(from + K * kLine)), ...);
  }(std::make_index_sequence<kLines - 1>{});
  __builtin_prefetch(reinterpret_cast<const void*>(from + Bytes - 1));
}

template <class T>
inline void Prefetch(const T* object) {
  Prefetch<sizeof(T)>(object);
}

}  // namespace engine
