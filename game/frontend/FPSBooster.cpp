/*
 * Sets the frame rate target once, when the component wakes.
 */
#include "game/frontend/FPSBooster.h"

#include "engine/core/Time.h"

namespace swarmfire {

void FPSBooster::Awake() { engine::Time::SetTargetFrameRate(60); }

}  // namespace swarmfire
