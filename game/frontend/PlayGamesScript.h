#pragma once
// The game-services facade. Any component reports through the static operations without holding
// a reference; every call is fire-and-forget: it never fails or blocks, and whatever the platform
// answers or throws is dropped. One facade, on the menu's "google" object, lives for the launch.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace swarmfire {

class PlayGamesScript : public engine::Component {
 public:
  /// Reports full progress on achievement `id` (a GPGSIds constant); repeats change nothing.
  static void LiberarConquista(std::string_view id);
  /// Submits `score` to leaderboard `leadeID`, which keeps the player's best.
  static void AddLeaderboard(std::string_view leadeID, std::int64_t score);
  static void MostrarConquistas();
  static void MostrarLeaderBoard();

  /// Only the first facade survives the menu's reloads; it is kept across scene changes.
  void Awake() override;
  /// Makes the platform the active provider, asks for server-side access and signs the player in.
  void Start() override;
};

}  // namespace swarmfire
