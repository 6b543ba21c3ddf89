#pragma once

#include <filesystem>

namespace engine {

// The per-user folder where the game keeps its saved data unless told otherwise.
class DataDirectory {
 public:
  // The folder SDL reports for this user and game (created if missing), or an empty path,
  // logged, when there is none. Needs no SDL initialisation.
  static std::filesystem::path Default();
};

}  // namespace engine
