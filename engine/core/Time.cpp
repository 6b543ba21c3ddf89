/*
 * Each call looks up the current world's clock afresh and forwards to it, so the values follow
 * whichever world is current. With no world, one shared idle clock answers instead.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
Clock& C() {
  static Clock idle;
  World* w = World::Current();
  return w ? w->clock() : idle;
}
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() {
  const Clock& c = C();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::timeScale() { return C().timeScale; }
// Negative scales are stored as 0, so -0.5 pauses just as 0 does.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return static_cast<int>(C().frameCount); }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

}  // namespace engine
