#include "engine/render/LargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <SDL.h>

namespace engine::LargeBlocks {

namespace {
constexpr size_t kHuge = size_t{2} << 20;

struct Block {
  char* base = nullptr;
  size_t length = 0;
};

struct State {
  std::mutex mutex;
  std::array<Block, 8> blocks;  // more at once go to the C library
  std::atomic<int> live{0};
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};

// Never destroyed: SDL may free a block while the program exits.
State& Shared() {
  static State* state = new State;
  return *state;
}

// A mapping of `size` bytes or more on whole, aligned huge pages; nullptr when there is none.
void* Map(size_t size) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  auto free = std::find_if(s.blocks.begin(), s.blocks.end(), [](const Block& b) { return !b.base; });
  if (free == s.blocks.end()) return nullptr;
  const size_t length = (size + kHuge - 1) / kHuge * kHuge;
  auto* raw = static_cast<char*>(mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (raw == MAP_FAILED) return nullptr;
  char* base = raw + (kHuge - reinterpret_cast<uintptr_t>(raw) % kHuge) % kHuge;
  if (base > raw) munmap(raw, static_cast<size_t>(base - raw));
  if (raw + kHuge > base) munmap(base + length, static_cast<size_t>(raw + kHuge - base));
  madvise(base, length, MADV_HUGEPAGE);
  *free = {base, length};
  ++s.live;
  return base;
}

// The length of the block at `p`, 0 when `p` is not one.
size_t Length(void* p) {
  State& s = Shared();
  if (!p || s.live.load() == 0) return 0;
  std::lock_guard lock(s.mutex);
  for (const Block& b : s.blocks)
    if (b.base == p) return b.length;
  return 0;
}

void Unmap(void* p) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  for (Block& b : s.blocks)
    if (b.base == p) {
      munmap(b.base, b.length);
      b = {};
      --s.live;
    }
}

void* SDLCALL Malloc(size_t size) {
  void* p = size >= kHuge ? Map(size) : nullptr;
  return p ? p : Shared().malloc(size);
}

// Fresh anonymous pages read as zero.
void* SDLCALL Calloc(size_t count, size_t size) {
  void* p = size != 0 && count <= SIZE_MAX / size && count * size >= kHuge ? Map(count * size) : nullptr;
  return p ? p : Shared().calloc(count, size);
}

void* SDLCALL Realloc(void* p, size_t size) {
  const size_t length = Length(p);
  if (length == 0) return Shared().realloc(p, size);
  void* moved = Malloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, p, std::min(size, length));
  Unmap(p);
  return moved;
}

void SDLCALL Free(void* p) {
  if (Length(p) != 0)
    Unmap(p);
  else
    Shared().free(p);
}
}  // namespace

void Install() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    State& s = Shared();
    // What SDL had allocated before still goes back to the C library's own functions.
    SDL_GetMemoryFunctions(&s.malloc, &s.calloc, &s.realloc, &s.free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
  });
}

}  // namespace engine::LargeBlocks
