#pragma once
// The process's one seedable random generator.
#include <cstdint>

namespace engine {

class Random {
 public:
  /// Reseeds the generator; the same seed replays the same sequence.
  static void InitState(uint32_t seed);
  static uint32_t seed();
  /// Uniform in [0, 1], both ends included.
  static float value();
  /// Uniform float from a to b, both ends included.
  static float Range(float a, float b);
  /// Uniform integer from a to b − 1; a when b <= a.
  static int Range(int a, int b);
  static uint32_t NextUInt();
};

}  // namespace engine
