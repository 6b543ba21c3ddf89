/*
 * Sets the global time scale to 0 or 1, whatever it was before.
 */
#include "game/arcade/PauseScript.h"

#include "engine/core/Time.h"

namespace swarmfire {

void PauseScript::PausarJogo() { engine::Time::SetTimeScale(0); }

void PauseScript::DespausarJogo() { engine::Time::SetTimeScale(1); }

}  // namespace swarmfire
