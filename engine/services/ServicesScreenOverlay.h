#pragma once
// The platform's own screen drawn over the game: a title, one row per achievement or leaderboard
// and a close button. It belongs to the platform, not to a scene, so it stays across loads.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/services/ServicesScreen.h"

namespace engine {

class World;

class ServicesScreenOverlay {
 public:
  /// Object names, for scripts and dumps.
  static constexpr const char* kName = "GameServicesScreen";
  static constexpr const char* kCloseButton = "GameServicesScreen.Close";

  /// Builds the overlay for `screen` in `world`; the close button calls `onClose`.
  static GameObject& Open(World& world, const ServicesScreen& screen, std::function<void()> onClose);
  /// Removes every overlay of `world` at the end of the frame.
  static void Close(World& world);
};

}  // namespace engine
