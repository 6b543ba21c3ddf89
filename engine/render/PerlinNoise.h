#pragma once
namespace engine {

/// Smooth 1D gradient noise in about −1..1, zero at whole numbers; `seed` picks the sequence.
float PerlinNoise1D(float x, int seed);

}  // namespace engine
