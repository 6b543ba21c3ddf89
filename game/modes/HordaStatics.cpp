/*
 * Collects three run-state registrations into one call, so callers include a single header.
 */
#include "game/modes/HordaStatics.h"

#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/modes/PortalScript.h"

namespace swarmfire {

void RegisterHordaStatics() {
  HordaSpawner::RegisterStatics();
  HordasStats::RegisterStatics();
  PortalScript::RegisterStatics();
}

}  // namespace swarmfire
