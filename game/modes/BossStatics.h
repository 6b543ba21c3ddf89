#pragma once

namespace swarmfire {

/// Registers the boss's and boss mode's run state for dumps and tools.
void RegisterBossStatics();

}  // namespace swarmfire
