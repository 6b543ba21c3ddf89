/*
 * Tests the facade between the game and the games-service platform. Loading the menu-like scene
 * starts the facade, which asks for server access and signs in on the installed platform; the
 * static report calls then pass through it, and each outcome lands in the global report log. A
 * scripted platform counts calls and can throw, while the local platform shows real state such as
 * best scores and screens. A platform has to be installed before the scene loads, because that is
 * when the facade contacts it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/ServiceReports.h"
#include "game/frontend/ConsoleServicos.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/frontend/ShowPlayStuff.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

using engine::ServiceStatus;

// A platform that answers every call with `answer`, or throws when `throws` is set.
class ScriptedPlatform : public engine::GameServicesPlatform {
 public:
  explicit ScriptedPlatform(ServiceStatus answer, bool throws = false) : answer_(answer), throws_(throws) {}
  // The counter is raised while the arguments are evaluated, so a call is counted even when Act
  // then throws.
  void SignIn(Callback done) override { Act(done, ++signIns); }
  // Stays false even after a successful answer, so the tests using this platform show that reports
  // go out without asking whether the player is signed in.
  bool IsSignedIn() const override { return false; }
  void RequestServerSideAccess(bool forceRefreshToken, CodeCallback done) override {
    refreshForced = forceRefreshToken;
    ++accessRequests;
    // A standard exception here and a plain int in Act, so the facade has to catch both kinds.
    if (throws_) throw std::runtime_error("no network");
    done(answer_, "");
  }
  void UnlockAchievement(std::string_view, Callback done) override { Act(done, ++unlocks); }
  void SubmitScore(std::string_view, std::int64_t, Callback done) override { Act(done, ++scores); }
  void ShowAchievements() override { Act(nullptr, ++screens); }
  void ShowLeaderboards() override { Act(nullptr, ++screens); }

  int signIns = 0, accessRequests = 0, unlocks = 0, scores = 0, screens = 0;
  bool refreshForced = false;

 private:
  // The unnamed int is unused; it is there to carry the increment made in the call.
  void Act(const Callback& done, int) {
    if (throws_) throw 42;  // not even an exception type
    // The screen calls pass no callback, so an empty one must be skipped.
    if (done) done(answer_);
  }
  ServiceStatus answer_;
  bool throws_;
};

// Each load creates another tagged facade, which gives the survivor of an earlier load a duplicate
// to deal with.
void BuildMenuLikeScene() {
  engine::World& world = *engine::World::Current();
  engine::GameObject& google = world.CreateObject("PlayGames");
  google.SetTag(std::string(Tags::google));
  google.AddComponent<PlayGamesScript>();
  world.CreateObject("Botoes").AddComponent<ShowPlayStuff>();
}

std::vector<std::string> Statuses() {
  std::vector<std::string> out;
  // A report without a status has had no answer yet and reads as pending.
  for (const auto& r : engine::ServiceReports::All())
    out.push_back(r.id + ":" + (r.status ? std::string(engine::StatusName(*r.status)) : "pending"));
  return out;
}

class PlayGamesScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ServiceReports::Clear();
    engine::SceneRegistry::Register("MenuLike", 1, BuildMenuLikeScene);
    engine::SceneRegistry::Register("RunLike", 2, [] { engine::World::Current()->CreateObject("Ship"); });
  }
  void TearDown() override {
    // Uninstalling destroys the platform, so references returned by Install end here.
    engine::GameServices::Install(nullptr);
    engine::ServiceReports::Clear();
  }
  ScriptedPlatform& Install(ServiceStatus answer, bool throws = false) {
    auto platform = std::make_unique<ScriptedPlatform>(answer, throws);
    // Taken before the move. The object itself stays where it is, so the reference is good until
    // another platform is installed.
    ScriptedPlatform& ref = *platform;
    engine::GameServices::Install(std::move(platform));
    return ref;
  }
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    // Frames after the load let the new objects start, and the facade signs in at its start.
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
  }
  engine::World world;
};

TEST_F(PlayGamesScriptTest, OneFacadeSurvivesReloadsOfTheMenuAndSignsInOnce) {
  ScriptedPlatform& platform = Install(ServiceStatus::Ok);
  Load("MenuLike");
  engine::Ref<engine::GameObject> first = world.FindWithTag(Tags::google);
  ASSERT_TRUE(first);
  // Four loads in all, three of which create a facade. The run scene has none of its own, so the
  // first one has to survive that change too.
  Load("RunLike");
  Load("MenuLike");
  Load("MenuLike");
  const auto facades = world.FindAllWithTag(Tags::google);
  // Stops the test when the count is wrong, since the next line indexes the list.
  ASSERT_EQ(facades.size(), 1u);
  EXPECT_EQ(facades[0], first.get());
  EXPECT_EQ(world.FindObjectsOfType<PlayGamesScript>().size(), 1u);
  EXPECT_EQ(platform.signIns, 1);
  EXPECT_EQ(platform.accessRequests, 1);
  EXPECT_TRUE(platform.refreshForced);
  EXPECT_EQ(engine::GameServices::Active(), &platform);
}

TEST_F(PlayGamesScriptTest, ReportsBeforeTheFacadeStartsAreLostButRecorded) {
  ScriptedPlatform& platform = Install(ServiceStatus::Ok);
  // No facade exists yet, so the report is logged as inactive and is not queued: the unlock count
  // is still zero after the facade starts.
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_buy_a_skin);
  Load("MenuLike");
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_waves_leaderboard, 12);
  EXPECT_EQ(platform.unlocks, 0);
  EXPECT_EQ(platform.scores, 1);
  EXPECT_EQ(Statuses(),
            (std::vector<std::string>{"achievement.buy_a_skin:inactive", "leaderboard.waves_leaderboard:ok"}));
  EXPECT_EQ(engine::ServiceReports::All()[1].score, 12);
}

TEST_F(PlayGamesScriptTest, AThrowingPlatformNeverReachesTheCaller) {
  ScriptedPlatform& platform = Install(ServiceStatus::Ok, /*throws=*/true);
  EXPECT_NO_THROW(Load("MenuLike"));
  EXPECT_EQ(platform.signIns, 1);  // access failing does not stop the sign-in attempt
  EXPECT_NO_THROW(PlayGamesScript::LiberarConquista(GPGSIds::achievement_tnt_em));
  EXPECT_NO_THROW(PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_combo_leaderboard, 3));
  EXPECT_NO_THROW(PlayGamesScript::MostrarConquistas());
  EXPECT_NO_THROW(world.FindObjectOfType<ShowPlayStuff>()->MostrarLeaderBoards());
  // The two reports are logged as failed. The sign-in, access and screen calls failed as well but
  // leave no entry.
  EXPECT_EQ(Statuses(),
            (std::vector<std::string>{"achievement.tnt_em:failed", "leaderboard.combo_leaderboard:failed"}));
}

// --offline-services: the platform cannot be reached. Every call returns at once with its
// outcome already known, and the player sees nothing.
TEST_F(PlayGamesScriptTest, OfflinePlatformDropsReportsWithoutErrors) {
  engine::GameServices::Install(engine::LocalGameServices::Unavailable(ConsoleServicos::Catalogo()));
  auto* local = static_cast<engine::LocalGameServices*>(engine::GameServices::Installed());
  EXPECT_NO_THROW(Load("MenuLike"));
  EXPECT_FALSE(local->IsSignedIn());
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_a_secret_message);
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_best_boss_defeat_time, 65400);
  world.FindObjectOfType<ShowPlayStuff>()->MostrarConquistas();
  // With the platform out of reach, the request opens no screen and raises no error.
  EXPECT_FALSE(local->screen());
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"achievement.a_secret_message:unavailable",
                                                  "leaderboard.best_boss_defeat_time:unavailable"}));
}

TEST_F(PlayGamesScriptTest, SignedInReportsReachTheLocalPlatformAndItsScreens) {
  engine::GameServices::Install(engine::LocalGameServices::InMemory(ConsoleServicos::Catalogo()));
  auto* local = static_cast<engine::LocalGameServices*>(engine::GameServices::Installed());
  Load("MenuLike");
  ASSERT_TRUE(local->IsSignedIn());
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_god_combo);
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_god_combo);
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_best_boss_defeat_time, 65400);
  // This board ranks lowest first, so the slower 70000 does not replace 65400.
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_best_boss_defeat_time, 70000);
  // An id missing from the catalogue is answered as unknown instead of being unlocked.
  PlayGamesScript::LiberarConquista("achievement.not_in_the_console");
  EXPECT_EQ(local->BestScore(GPGSIds::leaderboard_best_boss_defeat_time), 65400);
  EXPECT_EQ(Statuses().back(), "achievement.not_in_the_console:unknown id");

  world.FindObjectOfType<ShowPlayStuff>()->MostrarConquistas();
  ASSERT_TRUE(local->screen());
  int unlocked = 0;
  // Each reached row adds 1. The repeated unlock must not count twice, and the unknown id must not
  // add a row that is reached.
  for (const auto& row : local->screen()->rows) unlocked += row.reached;
  EXPECT_EQ(unlocked, 1);
  world.FindObjectOfType<ShowPlayStuff>()->MostrarLeaderBoards();
  // Opening the leaderboards replaces the achievements screen that was still open.
  EXPECT_EQ(local->screen()->kind, engine::ServicesScreen::Kind::Leaderboards);
}

}  // namespace
}  // namespace swarmfire
