#pragma once
// A game-services platform: sign-in, achievements, leaderboards and their screens. Callbacks
// arrive on the main thread; a platform may call back before the call returns.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/ServiceStatus.h"

namespace engine {

class GameServicesPlatform {
 public:
  using Callback = std::function<void(ServiceStatus)>;
  using CodeCallback = std::function<void(ServiceStatus, const std::string& code)>;

  virtual ~GameServicesPlatform() = default;

  virtual void SignIn(Callback done) = 0;
  virtual bool IsSignedIn() const = 0;
  /// A one-time code a game server could exchange for the player's token.
  virtual void RequestServerSideAccess(bool forceRefreshToken, CodeCallback done) = 0;
  /// Reports full progress on an achievement; unlocking it again changes nothing.
  virtual void UnlockAchievement(std::string_view id, Callback done) = 0;
  /// Keeps the player's best score by the leaderboard's own ordering.
  virtual void SubmitScore(std::string_view leaderboardId, std::int64_t score, Callback done) = 0;
  /// Open the platform's own screens; nothing happens unless a player is signed in.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace engine
