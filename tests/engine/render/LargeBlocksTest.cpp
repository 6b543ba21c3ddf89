// SDL's large allocations move to mappings of their own: they must behave as any allocation.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/LargeBlocks.h"

namespace engine {
namespace {

// Checks the pattern Fill wrote, so step and seed must match there. Steps of 4093 bytes leave no
// 4096-byte stretch unvisited, and the expected value changes from one step to the next, so
// displaced contents show up.
bool Holds(const void* p, size_t size, unsigned char seed) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < size; i += 4093)
    if (bytes[i] != static_cast<unsigned char>(seed + i)) return false;
  return true;
}

void Fill(void* p, size_t size, unsigned char seed) {
  auto* bytes = static_cast<unsigned char*>(p);
  for (size_t i = 0; i < size; i += 4093) bytes[i] = static_cast<unsigned char>(seed + i);
}

TEST(LargeBlocks, AllocationsOfEverySizeKeepTheirBytesThroughReallocAndFree) {
  // Installed before the first allocation, so that every block below is obtained and released by
  // the same functions.
  LargeBlocks::Install();
  std::vector<void*> held;
  for (size_t size : {size_t{100}, size_t{3} << 20, size_t{5} << 20, size_t{2} << 20}) {
    void* p = SDL_malloc(size);
    ASSERT_NE(p, nullptr) << size;
    Fill(p, size, 7);
    held.push_back(p);
  }
  // Growing, shrinking into an ordinary allocation, and out of one into a large one.
  void* grown = SDL_realloc(held[1], size_t{9} << 20);
  ASSERT_NE(grown, nullptr);
  // Only the old 3 MiB carry the pattern; realloc promises nothing about the bytes added after
  // them.
  EXPECT_TRUE(Holds(grown, size_t{3} << 20, 7));
  void* shrunk = SDL_realloc(grown, 4000);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_TRUE(Holds(shrunk, 4000, 7));
  void* large = SDL_realloc(held[0], size_t{4} << 20);
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(Holds(large, 100, 7));
  EXPECT_TRUE(Holds(held[2], size_t{5} << 20, 7));
  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(3, size_t{1} << 20));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(zeroed[0], 0);
  EXPECT_EQ(zeroed[(size_t{3} << 20) - 1], 0);
  // The first two held pointers are left out because realloc already took them over, and freeing
  // them again would be a double free. Freeing null must do nothing.
  for (void* p : {shrunk, large, held[2], held[3], static_cast<void*>(zeroed), static_cast<void*>(nullptr)}) SDL_free(p);
}

}  // namespace
}  // namespace engine
