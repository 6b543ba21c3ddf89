/*
 * Builds one period of a sine on first use, for table lookup.
 */
#include "engine/audio/Oscillator.h"

#include <numbers>

namespace engine {

const std::array<float, Oscillator::kTableSize + 1>& Oscillator::SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> values{};
    // The extra last entry lets interpolation from index 4095 read its right-hand neighbour.
    for (int i = 0; i <= kTableSize; ++i) {
      values[static_cast<std::size_t>(i)] =
          static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize));
    }
    return values;
  }();
  return table;
}

}  // namespace engine
