#pragma once
// The world's time keeping. Game code reads it through Time.
#include <cstdint>

namespace engine {

struct Clock {
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  /// Longest frame fed into the fixed-step accumulator, so a stall never triggers a long catch-up.
  float maximumDeltaTime = 0.1f;
  int targetFrameRate = 60;
  float deltaTime = 0;          // scaled; equals fixedDeltaTime inside a physics step
  float unscaledDeltaTime = 0;
  double time = 0;              // scaled game time since the world started
  double fixedTime = 0;
  double unscaledTime = 0;
  int64_t frameCount = 0;
  double accumulator = 0;
  bool inFixedStep = false;
};

}  // namespace engine
