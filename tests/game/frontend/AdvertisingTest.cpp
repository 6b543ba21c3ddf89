/*
 * Checks the rewarded, interstitial and banner advertisements against a simulated network, with no
 * window or real service. A test configures the network, builds the component, lets a frame pass
 * so that the load can arrive, and then asks for the advertisement. Results are read from outside
 * the component: the saved coins, the countdown object found by name, or the number of banners in
 * the world. The network settings, saved data and random numbers are shared by the whole program,
 * so they are set afresh for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/AdCountdown.h"
#include "engine/services/AdNetwork.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/GoogleAd.h"
#include "game/frontend/GoogleInterstitialAd.h"
#include "game/frontend/GoogleRewardScript.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

class AdvertisingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SavedData::OpenInMemory();
    engine::AdNetwork::Configure({});
    // The fixed seed makes the interstitial's random share come out the same in every run.
    engine::Random::InitState(3);
  }
  // Undoes settings such as loadsFail, which would otherwise outlast the test that made them.
  void TearDown() override { engine::AdNetwork::Configure({}); }

  // Rounds up to whole frames: 0.47 s becomes 24 frames, or 0.48 s. Checks close to a deadline
  // depend on this.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Frame(0.02);
  }

  // The watch button, the reward panel and its blocking overlay, built hidden like the menu's.
  GoogleRewardScript& BuildReward() {
    engine::Transform& canvas = engine::UiFactory::MakeCanvas(world, "Canvas").transform();
    // The construction is closed only after the three objects are assigned and the two panels
    // hidden, so the component is fully wired before the first frame.
    world.BeginConstruction();
    engine::GameObject& holder = world.CreateObject("Rewards");
    auto& reward = holder.AddComponent<GoogleRewardScript>();
    reward.btnAd = &engine::UiFactory::MakeButton(canvas, "Watch", "WATCH", {}, engine::Color::White()).gameObject();
    reward.telaAward = &engine::UiFactory::MakePanel(canvas, "Award", engine::Color::White()).gameObject();
    reward.imgBlock = &engine::UiFactory::MakePanel(canvas, "Block", engine::Color::White()).gameObject();
    reward.telaAward->SetActive(false);
    reward.imgBlock->SetActive(false);
    world.EndConstruction();
    return reward;
  }
  // adButton is not assigned by the fixture, so it may still be null right after creation; that
  // counts as not interactable.
  bool Interactable(const GoogleRewardScript& r) const { return r.adButton && r.adButton->interactable; }

  engine::World world;
};

TEST_F(AdvertisingTest, RewardedAdvertisementPaysTenCoinsAndShowsThePanelHalfASecondLater) {
  Chaves::Moedas.Gravar(5);
  GoogleRewardScript& reward = BuildReward();
  EXPECT_FALSE(Interactable(reward));  // from creation until a load arrives and a step runs
  world.Frame(0.02);
  ASSERT_TRUE(Interactable(reward));

  reward.ShowAd();
  ASSERT_NE(world.FindByName(engine::AdCountdown::kName), nullptr);
  EXPECT_EQ(world.FindByName(engine::AdCountdown::kCloseButton), nullptr);  // no way out before the reward
  Run(engine::AdNetwork::Settings().rewardSeconds - 0.1f);
  EXPECT_EQ(Chaves::Moedas.Ler(), 5);
  while (Chaves::Moedas.Ler() == 5 && world.clock().time < 10) world.Frame(0.02);
  // The loop stops on the very frame that pays, so the panel's half second is counted from there.
  // If nothing is paid, it gives up at 10 s and this check fails.
  EXPECT_EQ(Chaves::Moedas.Ler(), 15);
  // 24 frames are 0.48 s, just before the half second; the two frames of the next run make it 0.52
  // s.
  Run(0.47f);
  EXPECT_FALSE(reward.telaAward->activeSelf());
  Run(0.04f);
  EXPECT_TRUE(reward.telaAward->activeSelf());
  EXPECT_TRUE(reward.imgBlock->activeSelf());

  // Closing it, then tapping the still-interactable button again, pays nothing more.
  EXPECT_TRUE(engine::UiAutomation::Click(world, engine::AdCountdown::kCloseButton));
  world.Frame(0.02);
  EXPECT_EQ(world.FindByName(engine::AdCountdown::kName), nullptr);
  EXPECT_TRUE(Interactable(reward));
  reward.ShowAd();
  Run(6);
  EXPECT_EQ(Chaves::Moedas.Ler(), 15);
}

TEST_F(AdvertisingTest, WithoutALoadedAdvertisementNothingIsInteractableOrShown) {
  struct Case {
    const char* name;
    bool loadsFail;
    const char* unitId;
  };
  for (const Case& c : {Case{"no network", true, "swarmfire-rewarded-android"}, Case{"no ad-unit id", false, ""}}) {
    SCOPED_TRACE(c.name);
    engine::AdNetwork::Configure({.loadsFail = c.loadsFail});
    GoogleRewardScript& reward = BuildReward();
    // Set after the component is built but before its first frame, so the id must not be read
    // earlier than that.
    reward.adIDAndroid = c.unitId;
    Run(1);
    EXPECT_FALSE(Interactable(reward));
    EXPECT_FALSE(reward.isReady);
    // Called directly, as if the disabled button had been tapped all the same, so ShowAd() itself
    // has to cope with having no advertisement.
    reward.ShowAd();
    Run(6);
    EXPECT_EQ(world.FindByName(engine::AdCountdown::kName), nullptr);
    EXPECT_EQ(Chaves::Moedas.Ler(), 0);
    // Takes the first case's component out of the world, with a frame to carry it out, before the
    // second is built.
    world.Destroy(reward.gameObject());
    world.Frame(0.02);
  }
}

TEST_F(AdvertisingTest, InterstitialShowsOnAboutFourLeavesInFive) {
  world.BeginConstruction();
  auto& ad = world.CreateObject("Interstitial").AddComponent<GoogleInterstitialAd>();
  world.EndConstruction();
  world.Frame(0.02);
  int shown = 0;
  constexpr int kLeaves = 2000;
  for (int i = 0; i < kLeaves; ++i) {
    // A shown advert cannot be shown again, so each turn needs a new one. That also makes
    // CanShow() turning false the sign that this turn did show it.
    ad._interstitialAd = std::make_shared<engine::Advert>(engine::AdFormat::Interstitial, "id");
    ad.ShowAd();
    if (!ad._interstitialAd->CanShow()) ++shown;
  }
  // 1600 of 2000, give or take 60, which is a share between 0.77 and 0.83.
  EXPECT_NEAR(shown, kLeaves * 0.8, kLeaves * 0.03);
  // An interstitial closes at once: its close control is there from the start.
  EXPECT_NE(world.FindByName(engine::AdCountdown::kCloseButton), nullptr);
}

TEST_F(AdvertisingTest, LeavingBeforeTheInterstitialLoadedShowsNothing) {
  engine::AdNetwork::Configure({.loadsFail = true});
  world.BeginConstruction();
  auto& ad = world.CreateObject("Interstitial").AddComponent<GoogleInterstitialAd>();
  world.EndConstruction();
  world.Frame(0.02);
  // ShowAd() draws at random whether to show, so one call could pass without trying. Fifty calls
  // make it practically certain that the showing path runs with nothing loaded.
  for (int i = 0; i < 50; ++i) EXPECT_NO_THROW(ad.ShowAd());
  EXPECT_EQ(world.FindByName(engine::AdCountdown::kName), nullptr);
}

TEST_F(AdvertisingTest, BannersStackAcrossLoadsAndCloseLatestFirst) {
  // The builder runs at every load of the scene, so each load creates a new GoogleAd, which adds a
  // banner of its own.
  engine::SceneRegistry::Register("BannerMenu", 1, [] {
    engine::World::Current()->CreateObject("Ad").AddComponent<GoogleAd>().isMenu = true;
  });
  world.LoadScene("BannerMenu");
  world.Frame(0.02);
  world.Frame(0.02);
  EXPECT_EQ(engine::AdNetwork::BannerCount(world), 1);
  GoogleAd::Instance()->ShowBannerAd();  // an earlier banner is not removed
  world.LoadScene("BannerMenu");
  world.Frame(0.02);
  world.Frame(0.02);
  // One from the first load, one asked for by hand and one from the second load: banners outlive
  // the scene that made them.
  EXPECT_EQ(engine::AdNetwork::BannerCount(world), 3);
  // Each call closes one banner, so three calls empty the stack and the fourth meets an empty one.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NO_THROW(GoogleAd::Instance()->FecharAd());  // the fourth finds none and says nothing
    world.Frame(0.02);
  }
  EXPECT_EQ(engine::AdNetwork::BannerCount(world), 0);
}

}  // namespace
}  // namespace swarmfire
