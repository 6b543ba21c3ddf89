/*
 * Picks the first cache location that is set, options before environment; a variable that is set
 * but empty counts as missing. The path is only composed, not created on disk.
 */
#include "app/swarmfire/CacheFolder.h"

#include <cstdlib>

namespace swarmfire {

std::filesystem::path CacheFolder(const Options& options) {
  if (!options.cacheDir.empty()) return options.cacheDir;
  if (!options.dataDir.empty()) return std::filesystem::path(options.dataDir) / "cache";
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "swarmfire";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "swarmfire";
  return {};
}

}  // namespace swarmfire
