#pragma once
// The game-services platform of this machine: the player signs in to a local account, unlocks and
// best scores are kept in the platform's own database, and the two screens list them. Built
// unavailable, it stands for a phone without the platform: every call fails and nothing is kept.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/GameServicesCatalogue.h"
#include "engine/services/GameServicesDatabase.h"
#include "engine/services/GameServicesPlatform.h"
#include "engine/services/ServicesScreen.h"

namespace engine {

class LocalGameServices : public GameServicesPlatform {
 public:
  /// Keeps its state in GameServicesDatabase::kFileName inside `dataDir`.
  static std::unique_ptr<LocalGameServices> Open(const std::filesystem::path& dataDir, GameServicesCatalogue catalogue);
  /// Keeps its state in memory only.
  static std::unique_ptr<LocalGameServices> InMemory(GameServicesCatalogue catalogue);
  /// Cannot be reached: sign-in fails and every report is dropped.
  static std::unique_ptr<LocalGameServices> Unavailable(GameServicesCatalogue catalogue);

  /// Removes an overlay still on show.
  ~LocalGameServices() override;

  void SignIn(Callback done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void RequestServerSideAccess(bool forceRefreshToken, CodeCallback done) override;
  void UnlockAchievement(std::string_view id, Callback done) override;
  void SubmitScore(std::string_view leaderboardId, std::int64_t score, Callback done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  bool IsUnlocked(std::string_view id) const;
  std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;
  /// The screen on show, if any; its rows are read when it opens.
  const std::optional<ServicesScreen>& screen() const { return screen_; }
  /// Closes the screen and removes its overlay.
  void CloseScreen();
  const GameServicesCatalogue& catalogue() const { return catalogue_; }

 private:
  LocalGameServices(GameServicesCatalogue catalogue, std::unique_ptr<GameServicesDatabase> database);
  /// Why a call cannot go ahead, or nothing when it can.
  std::optional<ServiceStatus> Refusal() const;
  /// Shows `screen` in place of any open one, drawn over the current world if there is one.
  void Present(ServicesScreen screen);

  GameServicesCatalogue catalogue_;
  std::unique_ptr<GameServicesDatabase> database_;  // null when unavailable
  bool signedIn_ = false;
  int codesIssued_ = 0;
  std::optional<ServicesScreen> screen_;
};

}  // namespace engine
