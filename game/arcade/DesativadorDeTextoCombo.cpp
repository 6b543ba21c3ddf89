/*
 * Counts the time refilled by OnEnable down in physics steps, then deactivates its own object.
 */
#include "game/arcade/DesativadorDeTextoCombo.h"

#include "engine/core/World.h"

namespace swarmfire {

void DesativadorDeTextoCombo::FixedUpdate() {
  timer -= engine::Time::fixedDeltaTime();
  if (timer < 0) gameObject().SetActive(false);
}

}  // namespace swarmfire
