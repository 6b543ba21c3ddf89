/*
 * Drives the local game services through sign-in, unlocks, scores, their screens and server access
 * codes, and checks the status each call answers with. Most tests start from the same small
 * catalogue, whose order also decides the order of the rows on a screen. Services opened on the
 * fixture's folder keep their data between instances, while the in-memory ones start empty each
 * time. Every operation that records or shows something needs a sign-in first, and several tests
 * leave it out on purpose.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/services/LocalGameServices.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

GameServicesCatalogue Catalogue() {
  return {{{"ach.first", "First one"}, {"ach.second", "Second one"}},
          {{"lb.score", "Score", ScoreOrder::HigherIsBetter, ScoreFormat::Count},
           {"lb.time", "Fastest", ScoreOrder::LowerIsBetter, ScoreFormat::Milliseconds}}};
}

// Calls `call` with a callback and returns the status it was answered with.
template <class F>
std::optional<ServiceStatus> Answer(F&& call) {
  // Stays empty if the callback never runs, so a missing answer fails the comparison with a
  // status. The lambda refers to this local, so the answer has to come before the call returns.
  std::optional<ServiceStatus> status;
  call([&](ServiceStatus s) { status = s; });
  return status;
}

class LocalGameServicesTest : public ::testing::Test {
 protected:
  // Opens the services on the fixture's folder, so a second call in the same test, after the first
  // instance is gone, acts as a restart.
  std::unique_ptr<LocalGameServices> SignedIn() {
    auto services = LocalGameServices::Open(folder.Path(), Catalogue());
    services->SignIn(nullptr);
    return services;
  }
  test::TempDirectory folder;
};

TEST_F(LocalGameServicesTest, RepeatedUnlocksChangeNothing) {
  auto services = SignedIn();
  EXPECT_EQ(Answer([&](auto cb) { services->UnlockAchievement("ach.first", cb); }), ServiceStatus::Ok);
  EXPECT_EQ(Answer([&](auto cb) { services->UnlockAchievement("ach.first", cb); }), ServiceStatus::Ok);
  // A caller that does not care about the answer may pass null.
  services->UnlockAchievement("ach.first", nullptr);
  EXPECT_TRUE(services->IsUnlocked("ach.first"));
  EXPECT_FALSE(services->IsUnlocked("ach.second"));
  services->ShowAchievements();
  ASSERT_TRUE(services->screen());
  ASSERT_EQ(services->screen()->rows.size(), 2u);
  EXPECT_EQ(services->screen()->rows[0].value, "Unlocked");
  EXPECT_EQ(services->screen()->rows[1].value, "Locked");
}

TEST_F(LocalGameServicesTest, EachLeaderboardKeepsTheBestByItsOrdering) {
  // The edge cases are zero and negative scores. With -3 as the only good score, a best that began
  // at 0 would wrongly win; and 0 is a real time that beats 30250 where lower is better, not a
  // sign of no score.
  const struct {
    const char* board;
    std::vector<std::int64_t> submitted;
    std::int64_t best;
  } cases[] = {
      {"lb.score", {10, 5, 20, 20, 19}, 20},
      {"lb.score", {0}, 0},
      {"lb.score", {-3, -7}, -3},
      {"lb.time", {65400, 70000, 30250, 30251}, 30250},
      {"lb.time", {30250, 0}, 0},
  };
  for (const auto& c : cases) {
    // A new instance for each case keeps the best of one "lb.score" case out of the next.
    auto services = LocalGameServices::InMemory(Catalogue());
    services->SignIn(nullptr);
    for (std::int64_t s : c.submitted)
      EXPECT_EQ(Answer([&](auto cb) { services->SubmitScore(c.board, s, cb); }), ServiceStatus::Ok);
    EXPECT_EQ(services->BestScore(c.board), c.best) << c.board;
  }
}

TEST_F(LocalGameServicesTest, UnlocksAndScoresSurviveARestart) {
  {
    auto services = SignedIn();
    services->UnlockAchievement("ach.second", nullptr);
    services->SubmitScore("lb.time", 65400, nullptr);
    services->SubmitScore("lb.score", 1234567, nullptr);
  }
  // The first instance has been destroyed by the end of its block, so what is found here was read
  // from disk.
  auto services = SignedIn();
  EXPECT_TRUE(services->IsUnlocked("ach.second"));
  // Slower than the stored 65400, so the earlier time has to stay: 65400 ms is 1 minute, 5 seconds
  // and 400 ms, shown as 1:05.400.
  services->SubmitScore("lb.time", 70000, nullptr);
  services->ShowLeaderboards();
  ASSERT_TRUE(services->screen());
  EXPECT_EQ(services->screen()->title, "Leaderboards");
  ASSERT_EQ(services->screen()->rows.size(), 2u);
  EXPECT_EQ(services->screen()->rows[0].title, "Score");
  EXPECT_EQ(services->screen()->rows[0].value, "1,234,567");
  EXPECT_EQ(services->screen()->rows[1].value, "1:05.400");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / GameServicesDatabase::kFileName));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saved-data.db"));
}

TEST_F(LocalGameServicesTest, NothingIsKeptOrShownWithoutASignedInPlayer) {
  auto services = LocalGameServices::Open(folder.Path(), Catalogue());
  EXPECT_EQ(Answer([&](auto cb) { services->UnlockAchievement("ach.first", cb); }), ServiceStatus::NotSignedIn);
  EXPECT_EQ(Answer([&](auto cb) { services->SubmitScore("lb.score", 5, cb); }), ServiceStatus::NotSignedIn);
  services->ShowAchievements();
  services->ShowLeaderboards();
  EXPECT_FALSE(services->screen());
  // Signing in afterwards shows that the refused calls were dropped and not held back until a
  // player appeared.
  services->SignIn(nullptr);
  EXPECT_FALSE(services->IsUnlocked("ach.first"));
  // No score is an empty optional, which differs from a best of 0.
  EXPECT_EQ(services->BestScore("lb.score"), std::nullopt);
}

TEST_F(LocalGameServicesTest, UnavailablePlatformFailsEveryCallAndTouchesNoFile) {
  auto services = LocalGameServices::Unavailable(Catalogue());
  EXPECT_EQ(Answer([&](auto cb) { services->SignIn(cb); }), ServiceStatus::Unavailable);
  EXPECT_FALSE(services->IsSignedIn());
  EXPECT_EQ(Answer([&](auto cb) { services->UnlockAchievement("ach.first", cb); }), ServiceStatus::Unavailable);
  EXPECT_EQ(Answer([&](auto cb) { services->SubmitScore("lb.score", 1, cb); }), ServiceStatus::Unavailable);
  std::optional<ServiceStatus> access;
  // This callback also takes the access code, so the one-argument Answer helper does not fit.
  services->RequestServerSideAccess(true, [&](ServiceStatus s, const std::string&) { access = s; });
  EXPECT_EQ(access, ServiceStatus::Unavailable);
  services->ShowAchievements();
  EXPECT_FALSE(services->screen());
  EXPECT_FALSE(services->IsUnlocked("ach.first"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(LocalGameServicesTest, UnknownIdsAreRefusedAndNotStored) {
  auto services = SignedIn();
  EXPECT_EQ(Answer([&](auto cb) { services->UnlockAchievement("ach.nope", cb); }), ServiceStatus::UnknownId);
  // An achievement's id is unknown to the leaderboards, even though the catalogue contains it.
  EXPECT_EQ(Answer([&](auto cb) { services->SubmitScore("ach.first", 3, cb); }), ServiceStatus::UnknownId);
  EXPECT_FALSE(services->IsUnlocked("ach.nope"));
  EXPECT_EQ(services->BestScore("ach.first"), std::nullopt);
}

TEST_F(LocalGameServicesTest, ServerSideAccessNeedsASignedInPlayerAndGivesAFreshCode) {
  auto services = LocalGameServices::InMemory(Catalogue());
  std::vector<std::pair<ServiceStatus, std::string>> answers;
  auto record = [&](ServiceStatus s, const std::string& code) { answers.emplace_back(s, code); };
  // Asked before the sign-in, so the first answer is a refusal with an empty code.
  services->RequestServerSideAccess(true, record);
  services->SignIn(nullptr);
  services->RequestServerSideAccess(true, record);
  services->RequestServerSideAccess(false, record);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], std::make_pair(ServiceStatus::NotSignedIn, std::string()));
  EXPECT_EQ(answers[1].first, ServiceStatus::Ok);
  EXPECT_FALSE(answers[1].second.empty());
  // Each request gets its own code; an earlier one is not handed out again.
  EXPECT_NE(answers[1].second, answers[2].second);
}

TEST(ScoreFormatTest, CountsAreGroupedAndTimesReadAsMinutesSecondsMilliseconds) {
  // The minus sign does not count as a digit when grouping, hence -1,234,567. Seconds are padded
  // to two digits and milliseconds to three, while minutes are not: 3599999 = 59 * 60000 + 59 *
  // 1000 + 999.
  const struct {
    long long score;
    ScoreFormat format;
    const char* text;
  } cases[] = {
      {0, ScoreFormat::Count, "0"},
      {999, ScoreFormat::Count, "999"},
      {1000, ScoreFormat::Count, "1,000"},
      {-1234567, ScoreFormat::Count, "-1,234,567"},
      {0, ScoreFormat::Milliseconds, "0:00.000"},
      {65400, ScoreFormat::Milliseconds, "1:05.400"},
      {3599999, ScoreFormat::Milliseconds, "59:59.999"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatScore(c.score, c.format), c.text);
}

}  // namespace
}  // namespace engine
