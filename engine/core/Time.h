#pragma once
// Read access to the current world's clock, the way game code expects it.
#include "engine/core/Clock.h"

namespace engine {

struct Time {
  /// Scaled seconds of this frame; inside FixedUpdate, the physics step.
  static float deltaTime();
  static float fixedDeltaTime();
  static float unscaledDeltaTime();
  /// Scaled game time since the scene's world started (fixed time inside a physics step).
  static float time();
  /// Unscaled time since start: frames × frame time headless, wall time windowed.
  static float unscaledTime();
  static float timeScale();
  /// 0 pauses physics steps and routine waits; frames still run.
  static void SetTimeScale(float scale);
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
