/*
 * Turns SDL's answer into a path of our own, copied before SDL's string is freed; null becomes an
 * empty path.
 */
#include "engine/store/DataDirectory.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

std::filesystem::path DataDirectory::Default() {
  char* path = SDL_GetPrefPath("Swarmfire", "Swarmfire");
  if (!path) {
    spdlog::warn("saved data: no per-user data folder ({})", SDL_GetError());
    return {};
  }
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine
