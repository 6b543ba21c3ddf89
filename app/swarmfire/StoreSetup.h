#pragma once
#include "app/swarmfire/Options.h"

namespace swarmfire {

/// Installs the local test store, keeping unanswered purchases in the saved-data folder (in memory
/// when there is none); under --offline-services the store is unavailable.
void OpenStore(const Options& options);

}  // namespace swarmfire
