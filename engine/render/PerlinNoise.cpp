/*
 * Hashes each whole number to a slope and fades between the lines of the two slopes around x.
 */
#include "engine/render/PerlinNoise.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
float Gradient(int64_t cell, int seed) {
  auto h = static_cast<uint32_t>(cell * 0x27d4eb2d) ^ static_cast<uint32_t>(seed) * 0x9e3779b9u;
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;  // slope in −1..1
}
}  // namespace

float PerlinNoise1D(float x, int seed) {
  float cell = std::floor(x);
  float t = x - cell;
  auto i = static_cast<int64_t>(cell);
  // At x = 2.25 the left slope is multiplied by 0.25 and the right by −0.75, each line being zero
  // at its own cell.
  float a = Gradient(i, seed) * t, b = Gradient(i + 1, seed) * (t - 1);
  float fade = t * t * t * (t * (t * 6 - 15) + 10);
  return 2.0f * (a + (b - a) * fade);  // scaled so peaks reach about ±1
}

}  // namespace engine
