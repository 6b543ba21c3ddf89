#pragma once

namespace swarmfire {

/// Registers the run-state statics of the single-player run for dumps and tools.
void RegisterArcadeStatics();

}  // namespace swarmfire
