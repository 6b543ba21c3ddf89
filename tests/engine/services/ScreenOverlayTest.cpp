/*
 * Checks the overlay that draws the game services' screen inside a running world. A test changes
 * the services' state, runs a frame so that the overlay can catch up, and then finds its objects
 * by name to read their labels or press their buttons. Language, input and screen size are static
 * state, so the tests that touch the language or the input reset them at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/ServicesScreenOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

GameServicesCatalogue Catalogue() {
  return {{{"ach.first", "First one"}, {"ach.second", "Second one"}},
          {{"lb.score", "Score", ScoreOrder::HigherIsBetter, ScoreFormat::Count}}};
}

class ScreenOverlayTest : public ::testing::Test {
 protected:
  ScreenOverlayTest() : services(LocalGameServices::InMemory(Catalogue())) {
    SceneRegistry::Register("Elsewhere", 3, [] { World::Current()->CreateObject("Thing"); });
  }
  void Frame() { world.Frame(1.0 / 60); }
  GameObject* Overlay() const { return world.FindByName(ServicesScreenOverlay::kName); }
  std::string Text(const std::string& name) const {
    GameObject* o = world.FindByName(name);
    return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text() : "<none>";
  }

  // Declared before the services, so it is built first and still exists while they are destroyed.
  World world;
  std::unique_ptr<LocalGameServices> services;
};

TEST_F(ScreenOverlayTest, AchievementsScreenListsEveryTitleWithItsStateUntilClosed) {
  services->SignIn(nullptr);
  services->UnlockAchievement("ach.second", nullptr);
  services->ShowAchievements();
  Frame();
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Text("GameServicesScreen.Title"), "Achievements");
  // One unlock out of the two achievements in the catalogue.
  EXPECT_EQ(Text("GameServicesScreen.Summary"), "1 of 2 unlocked");
  EXPECT_EQ(Text("GameServicesScreen.Row0"), "First one");
  EXPECT_EQ(Text("GameServicesScreen.Row0.Value"), "Locked");
  EXPECT_EQ(Text("GameServicesScreen.Row1.Value"), "Unlocked");

  // The platform's screen is not part of any scene.
  world.LoadScene("Elsewhere");
  Frame();
  ASSERT_NE(Overlay(), nullptr);

  ASSERT_TRUE(world.FindByName(ServicesScreenOverlay::kCloseButton)->GetComponent<Button>()->Click());
  Frame();
  EXPECT_EQ(Overlay(), nullptr);
  // The close button has to clear the services' own screen too, not just remove the overlay's
  // objects.
  EXPECT_FALSE(services->screen());
}

// The platform's own texts follow the device: Portuguese on a Portuguese one, English on any other.
TEST_F(ScreenOverlayTest, ThePlatformsTextsFollowTheDevicesLanguage) {
  services->SignIn(nullptr);
  services->UnlockAchievement("ach.second", nullptr);
  for (const char* lingua : {"Portuguese", "Spanish"}) {
    SCOPED_TRACE(lingua);
    const bool pt = std::string(lingua) == "Portuguese";
    System::OverrideLanguage(lingua);
    // The screen is asked for again after each change of language, so its texts are made anew.
    services->ShowAchievements();
    Frame();
    EXPECT_EQ(Text("GameServicesScreen.Title"), pt ? "Conquistas" : "Achievements");
    EXPECT_EQ(Text("GameServicesScreen.Summary"), pt ? "1 de 2 desbloqueadas" : "1 of 2 unlocked");
    EXPECT_EQ(Text("GameServicesScreen.Row0.Value"), pt ? "Bloqueada" : "Locked");
    EXPECT_EQ(world.FindByName(ServicesScreenOverlay::kCloseButton)->GetComponentInChildren<Label>()->text(),
              pt ? "Fechar" : "Close");
    // No score has been submitted, so the row shows the placeholder text in place of a number.
    services->ShowLeaderboards();
    Frame();
    EXPECT_EQ(Text("GameServicesScreen.Row0.Value"), pt ? "Sem pontuação ainda" : "No score yet");
  }
  System::OverrideLanguage("");
}

TEST_F(ScreenOverlayTest, OpeningTheOtherScreenReplacesTheFirst) {
  services->SignIn(nullptr);
  services->SubmitScore("lb.score", 4321, nullptr);
  services->ShowAchievements();
  Frame();
  services->ShowLeaderboards();
  Frame();
  // A lookup by name would be content with one match, so the objects are counted to catch a first
  // overlay left behind the second.
  int overlays = 0;
  world.ForEachObject([&](GameObject& o) { overlays += o.name() == ServicesScreenOverlay::kName; });
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(Text("GameServicesScreen.Title"), "Leaderboards");
  EXPECT_EQ(Text("GameServicesScreen.Row0.Value"), "4,321");
}

TEST_F(ScreenOverlayTest, TheGamesButtonsUnderTheScreenCannotBeTapped) {
  Screen::SetSize(1280, 720);
  Input::Reset();
  GameObject& menu = UiFactory::MakeCanvas(world, "Menu");
  int clicks = 0;
  UiFactory::MakeButton(menu.transform(), "Play", "Play", {}, Color::White()).onClick.AddListener([&] { ++clicks; });
  // Press and release both arrive before the frame that handles them. The point (640, 360) is the
  // middle of the 1280 x 720 screen.
  auto tapCentre = [&] {
    Input::BeginFrame();
    Input::PointerDown(0, {640, 360});
    Input::PointerUp(0, {640, 360});
    Frame();
  };
  // Shows first that the button can be hit at this point; without that, the unchanged count under
  // the overlay would prove nothing.
  tapCentre();
  ASSERT_EQ(clicks, 1);
  services->SignIn(nullptr);
  services->ShowAchievements();
  Frame();
  tapCentre();
  EXPECT_EQ(clicks, 1);
  services->CloseScreen();
  Frame();
  // The same tap works again once the screen is closed, so the overlay only blocks input while it
  // is open.
  tapCentre();
  EXPECT_EQ(clicks, 2);
  Input::Reset();
}

TEST_F(ScreenOverlayTest, NoOverlayWithoutASignedInPlayer) {
  services->ShowAchievements();
  services->ShowLeaderboards();
  Frame();
  EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(ScreenOverlayTest, RemovingThePlatformTakesItsOverlayAlong) {
  services->SignIn(nullptr);
  services->ShowAchievements();
  Frame();
  // Destroyed with the screen still open: the overlay must be gone after the next frame, with no
  // call to CloseScreen.
  services.reset();
  Frame();
  EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
}  // namespace engine
