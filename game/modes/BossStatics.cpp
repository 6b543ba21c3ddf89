/*
 * Gathers three classes' run-state registrations behind one call, so callers need none of their
 * headers.
 */
#include "game/modes/BossStatics.h"

#include "game/modes/BossModeSpawner.h"
#include "game/modes/BossSpawnerClassic.h"
#include "game/modes/VirusBoss.h"

namespace swarmfire {

void RegisterBossStatics() {
  VirusBoss::RegisterStatics();
  BossSpawnerClassic::RegisterStatics();
  BossModeSpawner::RegisterStatics();
}

}  // namespace swarmfire
