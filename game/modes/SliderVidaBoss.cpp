/*
 * Divides the boss's current health by the full life read when the bar is enabled: 250 of 500 sets
 * the slider to 0.5.
 */
#include "game/modes/SliderVidaBoss.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/modes/VirusBoss.h"

namespace swarmfire {

void SliderVidaBoss::OnEnable() {
  vidaBoss = engine::FindObjectOfType<VirusBoss>();
  if (vidaBoss) vidaBase = vidaBoss->vidaBaseBoss;
}

void SliderVidaBoss::FixedUpdate() {
  if (!vidaBoss || !sl || vidaBase == 0) return;
  sl->SetValue(vidaBoss->health / vidaBase);
}

}  // namespace swarmfire
