/*
 * One process-wide state feeds every draw: InitState() fills it from a seed, and NextUInt()
 * advances it for the float and integer forms. Each draw therefore shifts the results of all later
 * ones.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

namespace {
// xoshiro128**: small, fast and with the same output on every platform.
struct State {
  uint32_t seed = 1;
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
};
State& S() {
  static State state;
  return state;
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
  State& st = S();
  st.seed = seed;
  uint64_t x = seed;
  for (uint32_t& word : st.s) word = SplitMix(x);
  // An all-zero state would stay zero forever, since the step only shifts, rotates and xors.
  if (!(st.s[0] | st.s[1] | st.s[2] | st.s[3])) st.s[0] = 1;
}

uint32_t Random::seed() { return S().seed; }

uint32_t Random::NextUInt() {
  uint32_t* s = S().s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float Random::value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float Random::Range(float a, float b) {
  double t = NextUInt() / 4294967295.0;
  float r = static_cast<float>(a + (static_cast<double>(b) - a) * t);
  // Rounding to float may step past an end; min and max also allow a > b.
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened first because b - a can overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  // For a span of 10 the limit is 4294967290, so the top six values are drawn again.
  do r = NextUInt();
  while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

}  // namespace engine
