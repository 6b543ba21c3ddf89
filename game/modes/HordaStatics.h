#pragma once

namespace swarmfire {

/// Registers the run-state statics of horde mode and its portal for dumps and tools.
void RegisterHordaStatics();

}  // namespace swarmfire
