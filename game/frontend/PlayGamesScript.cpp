/*
 * Forwards achievement, score and screen requests to the active game-services platform.
 * Achievements and scores first open a report, whose number ties a later answer back to it; the
 * report is resolved by the platform's callback or, when the call did not get through, on the spot
 * with the reason. Screen requests leave no report. Start activates the platform before asking it
 * for anything, because OnPlatform drops calls while none is active.
 */
#include "game/frontend/PlayGamesScript.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceReports.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

using engine::GameServicesPlatform;
using engine::ServiceReport;
using engine::ServiceReports;
using engine::ServiceStatus;

// Runs `call` on the active platform, swallowing anything it throws. Returns why it did not run.
template <class F>
std::optional<ServiceStatus> OnPlatform(const char* what, F&& call) {
  try {
    GameServicesPlatform* platform = engine::GameServices::Active();
    // Inactive tells a missing platform apart from Failed, which stands for a call that threw.
    if (!platform) return ServiceStatus::Inactive;
    call(*platform);
    // An empty result means only that the call was handed over; the platform's own answer comes
    // through its callback.
    return std::nullopt;
  } catch (const std::exception& e) {
    spdlog::debug("game services: {} failed: {}", what, e.what());
  } catch (...) {
    spdlog::debug("game services: {} failed", what);
  }
  return ServiceStatus::Failed;
}

// The platform's answer, kept with the report for dumps and tests.
GameServicesPlatform::Callback Outcome(std::uint64_t report) {
  // The report number is captured by value because the callback may run after the reporting method
  // has returned.
  return [report](ServiceStatus status) { ServiceReports::Resolve(report, status); };
}

}  // namespace

void PlayGamesScript::LiberarConquista(std::string_view id) {
  // Opened before the call, so the number already exists even if the platform answers at once.
  const std::uint64_t report = ServiceReports::Add(ServiceReport::Kind::Achievement, id);
  if (auto refused = OnPlatform("unlock", [&](GameServicesPlatform& p) { p.UnlockAchievement(id, Outcome(report)); }))
    ServiceReports::Resolve(report, *refused);
}

void PlayGamesScript::AddLeaderboard(std::string_view leadeID, std::int64_t score) {
  const std::uint64_t report = ServiceReports::Add(ServiceReport::Kind::Score, leadeID, score);
  if (auto refused =
          OnPlatform("score", [&](GameServicesPlatform& p) { p.SubmitScore(leadeID, score, Outcome(report)); }))
    ServiceReports::Resolve(report, *refused);
}

void PlayGamesScript::MostrarConquistas() {
  OnPlatform("achievements screen", [](GameServicesPlatform& p) { p.ShowAchievements(); });
}

void PlayGamesScript::MostrarLeaderBoard() {
  OnPlatform("leaderboards screen", [](GameServicesPlatform& p) { p.ShowLeaderboards(); });
}

void PlayGamesScript::Awake() {
  // The search counts this object too: a lone facade finds 1 and stays, one created by a menu
  // reload finds 2 and goes.
  if (engine::FindGameObjectsWithTag(Tags::google).size() > 1) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
}

void PlayGamesScript::Start() {
  // OnPlatform catches what its own calls throw, so this outer handler is there for Activate.
  try {
    engine::GameServices::Activate();
    OnPlatform("server-side access", [](GameServicesPlatform& p) {
      p.RequestServerSideAccess(true, [](ServiceStatus, const std::string&) {});
    });
    OnPlatform("sign-in", [](GameServicesPlatform& p) {
      p.SignIn([](ServiceStatus status) { spdlog::debug("game services: sign-in: {}", engine::StatusName(status)); });
    });
  } catch (...) {
    spdlog::debug("game services: start-up failed");
  }
}

}  // namespace swarmfire
