/*
 * Adds up frame time and shows it as a slider fraction, 2.5 of 10 seconds giving 0.25; a duration
 * of zero shows a full slider.
 */
#include "game/arcade/TimerScript.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"

namespace swarmfire {

void TimerScript::Update() {
  timer += engine::Time::deltaTime();
  if (slTimer) slTimer->SetValue(tempoSlider > 0 ? timer / tempoSlider : 1);
}

void TimerScript::OnDisable() {
  if (slTimer) slTimer->SetValue(0);
}

}  // namespace swarmfire
