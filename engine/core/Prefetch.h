#pragma once
// Asks the processor to start fetching an object the code will touch soon: every cache line
// that holds one of its first bytes, as many as given (all of it by default). Loops over objects
// scattered in memory issue this a few elements ahead, for the part of each they read.
// With the count fixed when compiled a call is one prefetch per line it may span and no loop,
// so hot loops use that form; a count known only at run time (a list's length) takes the loop.
// A prefetch never faults: a null or stale pointer only fetches nothing useful.
// Always inlined: GCC takes a call that only prefetches for one without effect, and drops it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

template <size_t Bytes, class T>
[[gnu::always_inline]] inline void Prefetch(const T* object) {
  static_assert(Bytes > 0);
  constexpr size_t kLine = 64;
  // An object starts on a multiple of its alignment, so its first bytes span at most this many
  // lines: one address a line's width apart for each but the last, then its last byte.
  constexpr size_t kLines = (Bytes + kLine - std::min(alignof(T), kLine) + kLine - 1) / kLine;
  const auto from = reinterpret_cast<uintptr_t>(object);
  for (size_t line = 0; line + 1 < kLines; ++line)
    __builtin_prefetch(reinterpret_cast<const void*>(from + line * kLine));
  __builtin_prefetch(reinterpret_cast<const void*>(from + Bytes - 1));
}

template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object) {
  Prefetch<sizeof(T)>(object);
}

template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object, size_t bytes) {
  if (!object) return;
  constexpr uintptr_t kLine = 64;
  const auto from = reinterpret_cast<uintptr_t>(object);
  for (uintptr_t at = from & ~(kLine - 1); at < from + bytes; at += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace engine
