#pragma once
// Asks the processor to start fetching an object the code will touch soon, a cache line apart
// from its first byte on; loops over objects scattered in memory issue this a few elements ahead.
#include <cstddef>

namespace engine {

template <class T>
void Prefetch(const T* object) {
  if (!object) return;
  const char* at = reinterpret_cast<const char*>(object);
  for (size_t line = 0; line < sizeof(T); line += 64) __builtin_prefetch(at + line);
}

}  // namespace engine
