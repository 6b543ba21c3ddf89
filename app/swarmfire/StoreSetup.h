#pragma once
#include <string>

#include "app/swarmfire/Options.h"

namespace swarmfire {

/// Installs the local test store, keeping unanswered purchases in the saved-data folder (in memory
/// when there is none); under --offline-services the store is unavailable. Its confirmation is
/// worded in `language`.
void OpenStore(const Options& options, const std::string& language);

}  // namespace swarmfire
