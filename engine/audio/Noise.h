#pragma once

#include <cstdint>

namespace engine {

// White noise from a seeded xorshift generator: the same seed gives the same samples.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  // The next sample, uniform in −1..1.
  float Next();

 private:
  std::uint32_t state_;
};

}  // namespace engine
