#pragma once
#include <filesystem>

#include "app/swarmfire/Options.h"

namespace swarmfire {

/// Where art made in one run is kept for the next: --cache-dir, else "cache" inside --data-dir
/// (so runs with their own data folder keep everything there), else the per-user cache folder
/// ($XDG_CACHE_HOME/swarmfire or ~/.cache/swarmfire); empty when there is none.
std::filesystem::path CacheFolder(const Options& options);

}  // namespace swarmfire
