/*
 * Answers game-services calls on this machine from a catalogue and a database, with each callback
 * run before the call returns. Reports pass the same gates in order: the platform must be
 * available, the player signed in and the id in the catalogue; only then is the database touched.
 * The two screens are built as rows from the catalogue and the stored state, then shown through
 * Present, which keeps at most one open. A null database is what marks the platform as
 * unavailable.
 */
#include "engine/services/LocalGameServices.h"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/services/ServicesScreenOverlay.h"

namespace engine {
namespace {

// Callers may pass an empty callback when they do not need the result.
void Answer(const GameServicesPlatform::Callback& done, ServiceStatus status) {
  if (done) done(status);
}

}  // namespace

LocalGameServices::LocalGameServices(GameServicesCatalogue catalogue, std::unique_ptr<GameServicesDatabase> database)
    : catalogue_(std::move(catalogue)), database_(std::move(database)) {}

std::unique_ptr<LocalGameServices> LocalGameServices::Open(const std::filesystem::path& dataDir,
                                                           GameServicesCatalogue catalogue) {
  // If not even the memory fallback can be opened, the database is null and the object behaves
  // like one from Unavailable.
  return std::unique_ptr<LocalGameServices>(
      new LocalGameServices(std::move(catalogue), GameServicesDatabase::Open(dataDir)));
}

std::unique_ptr<LocalGameServices> LocalGameServices::InMemory(GameServicesCatalogue catalogue) {
  return std::unique_ptr<LocalGameServices>(
      new LocalGameServices(std::move(catalogue), GameServicesDatabase::InMemory()));
}

std::unique_ptr<LocalGameServices> LocalGameServices::Unavailable(GameServicesCatalogue catalogue) {
  return std::unique_ptr<LocalGameServices>(new LocalGameServices(std::move(catalogue), nullptr));
}

// Availability is tested before sign-in, so an unavailable platform never answers NotSignedIn.
// Callers may use `database_` freely once this returns nothing.
std::optional<ServiceStatus> LocalGameServices::Refusal() const {
  if (!database_) return ServiceStatus::Unavailable;
  if (!signedIn_) return ServiceStatus::NotSignedIn;
  return std::nullopt;
}

void LocalGameServices::SignIn(Callback done) {
  // Tests the database directly, because Refusal would also turn away a player who is not signed
  // in yet.
  if (!database_) {
    spdlog::info("game services: sign-in failed, the platform is unavailable");
    return Answer(done, ServiceStatus::Unavailable);
  }
  signedIn_ = true;
  spdlog::info("game services: signed in to the local player account");
  Answer(done, ServiceStatus::Ok);
}

void LocalGameServices::RequestServerSideAccess(bool /*forceRefreshToken*/, CodeCallback done) {
  // There is no server: the code only has to be new each time.
  const std::optional<ServiceStatus> refusal = Refusal();
  // The counter moves only when a code is issued: the first is "local-1", the next "local-2". A
  // refused request gets an empty code and uses up no number.
  std::string code = refusal ? "" : "local-" + std::to_string(++codesIssued_);
  if (done) done(refusal.value_or(ServiceStatus::Ok), code);
}

void LocalGameServices::UnlockAchievement(std::string_view id, Callback done) {
  if (auto refusal = Refusal()) return Answer(done, *refusal);
  // Checked before the write, so an id missing from the catalogue is reported and never stored.
  if (!catalogue_.FindAchievement(id)) {
    spdlog::warn("game services: no achievement '{}'", id);
    return Answer(done, ServiceStatus::UnknownId);
  }
  Answer(done, database_->Unlock(id) ? ServiceStatus::Ok : ServiceStatus::Failed);
}

void LocalGameServices::SubmitScore(std::string_view leaderboardId, std::int64_t score, Callback done) {
  if (auto refusal = Refusal()) return Answer(done, *refusal);
  const LeaderboardDefinition* board = catalogue_.FindLeaderboard(leaderboardId);
  if (!board) {
    spdlog::warn("game services: no leaderboard '{}'", leaderboardId);
    return Answer(done, ServiceStatus::UnknownId);
  }
  // The catalogue decides the ordering on each submit; the database does not store it.
  Answer(done, database_->Submit(leaderboardId, score, board->order) ? ServiceStatus::Ok : ServiceStatus::Failed);
}

void LocalGameServices::ShowAchievements() {
  // A refused call returns before Present, so it opens nothing and closes nothing.
  if (Refusal()) return;
  const bool pt = System::Language() == "Portuguese";  // the platform's own texts follow the device
  ServicesScreen screen{ServicesScreen::Kind::Achievements, pt ? "Conquistas" : "Achievements", {}};
  for (const AchievementDefinition& a : catalogue_.achievements) {
    const bool unlocked = database_->IsUnlocked(a.id);
    screen.rows.push_back({a.title, unlocked ? (pt ? "Desbloqueada" : "Unlocked") : (pt ? "Bloqueada" : "Locked"), unlocked});
  }
  Present(std::move(screen));
}

void LocalGameServices::ShowLeaderboards() {
  if (Refusal()) return;
  const bool pt = System::Language() == "Portuguese";
  ServicesScreen screen{ServicesScreen::Kind::Leaderboards, pt ? "Placares" : "Leaderboards", {}};
  for (const LeaderboardDefinition& l : catalogue_.leaderboards) {
    const std::optional<std::int64_t> best = database_->Best(l.id);
    // A stored best of 0 is shown as "0" and marked as present; only a missing score gets the
    // placeholder text.
    screen.rows.push_back(
        {l.title, best ? FormatScore(*best, l.format) : (pt ? "Sem pontuação ainda" : "No score yet"), best.has_value()});
  }
  Present(std::move(screen));
}

// Closes the old screen before opening the new one. Without a current world no overlay is drawn,
// but `screen_` is still set and can be read.
void LocalGameServices::Present(ServicesScreen screen) {
  CloseScreen();
  // Must come before the move below, which empties `screen`. The callback captures `this`, so the
  // overlay must not outlast this object; the destructor closes it for that reason.
  if (World* world = World::Current()) ServicesScreenOverlay::Open(*world, screen, [this] { CloseScreen(); });
  screen_ = std::move(screen);
}

// The overlay is found by name in the current world: one left in an earlier world went with it.
void LocalGameServices::CloseScreen() {
  if (World* world = World::Current()) ServicesScreenOverlay::Close(*world);
  screen_.reset();
}

LocalGameServices::~LocalGameServices() {
  if (World* world = World::Current()) ServicesScreenOverlay::Close(*world);
}

// Reads the stored state whether or not the player is signed in, unlike the reporting calls, which
// go through Refusal.
bool LocalGameServices::IsUnlocked(std::string_view id) const { return database_ && database_->IsUnlocked(id); }

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboardId) const {
  return database_ ? database_->Best(leaderboardId) : std::nullopt;
}

}  // namespace engine
