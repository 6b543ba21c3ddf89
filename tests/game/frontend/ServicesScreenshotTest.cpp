// Two launches on one data folder: what the first reports is still on the achievements screen
// of the second, drawn over the menu on SDL's dummy video driver.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/ServiceReports.h"
#include "engine/ui/Label.h"
#include "game/frontend/ConsoleServicos.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/frontend/ShowPlayStuff.h"
#include "game/shared/Tags.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

// Runs as the scene's builder, so it fills whichever world is loading the scene at that moment.
void BuildMenuLikeScene() {
  engine::World& world = *engine::World::Current();
  engine::GameObject& google = world.CreateObject("PlayGames");
  google.SetTag(std::string(Tags::google));
  google.AddComponent<PlayGamesScript>();
  world.CreateObject("Botoes").AddComponent<ShowPlayStuff>();
}

// One launch: the platform over `dir`, the menu loaded and its facade started.
struct Launch {
  explicit Launch(const std::filesystem::path& dir) {
    // The platform goes in before the scene loads, because the facade signs in during its first
    // frames.
    engine::GameServices::Install(engine::LocalGameServices::Open(dir, ConsoleServicos::Catalogo()));
    world.LoadScene("MenuLike");
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
  }
  // The destructor body runs before the world member is destroyed, so the platform is gone by the
  // time the menu's objects are torn down.
  ~Launch() { engine::GameServices::Install(nullptr); }
  engine::World world;
};

std::string RowValue(engine::World& world, const std::string& title) {
  std::string value = "<missing>";
  world.ForEachObject([&](engine::GameObject& o) {
    auto* label = o.GetComponent<engine::Label>();
    // A row is found by its visible title among objects with the row prefix, so equal text
    // elsewhere in the menu does not match. Its value is the label of the object with the same
    // name plus .Value.
    if (label && label->text() == title && o.name().starts_with("GameServicesScreen.Row"))
      value = world.FindByName(o.name() + ".Value")->GetComponent<engine::Label>()->text();
  });
  return value;
}

TEST(ServicesScreenshotTest, SecondLaunchStillShowsTheFirstLaunchsUnlocks) {
  // Declared first so that the folder outlives both launches and is removed after them.
  engine::test::TempDirectory folder;
  const std::filesystem::path& dir = folder.Path();
  engine::SceneRegistry::Register("MenuLike", 1, BuildMenuLikeScene);
  engine::ServiceReports::Clear();
  {
    // The inner scope ends this launch and uninstalls its platform before the second opens the
    // same folder; what the second shows must come from disk.
    Launch first(dir);
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_this_is_only_the_first_one);
    PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_virus_score_leaderboard, 123456);
  }
  // The report log is global, so it can still be read after the launch has ended.
  ASSERT_EQ(engine::ServiceReports::All().size(), 2u);
  EXPECT_EQ(engine::ServiceReports::All()[0].status, engine::ServiceStatus::Ok);

  // Has to be set before the display is created, since SDL reads it when video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::DisplayOptions options;
  options.renderDriver = "software";
  engine::Display display(options);
  {
    Launch second(dir);
    second.world.FindObjectOfType<ShowPlayStuff>()->MostrarConquistas();
    ASSERT_TRUE(display.PollEvents());
    // A frame runs between opening the screen and drawing it, so that the rows exist when they are
    // rendered and read.
    second.world.Frame(1.0 / 60);
    display.Render(second.world);
    EXPECT_EQ(RowValue(second.world, "This is only the first one"), "Unlocked");
    // A row that was never reported must still be locked, which shows that the unlock above is not
    // just a default.
    EXPECT_EQ(RowValue(second.world, "Half a million"), "Locked");
    const std::string path = std::string(SWARMFIRE_TEST_OUTPUT) + "/services-achievements.png";
    ASSERT_TRUE(display.SaveScreenshot(path));
    // Reading the file back proves that a valid image was written; of its content, just the width
    // is checked.
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    SDL_FreeSurface(shot);

    second.world.FindObjectOfType<ShowPlayStuff>()->MostrarLeaderBoards();
    second.world.Frame(1.0 / 60);
    // The score comes from the first launch, and this screen groups it with commas: 123456 reads
    // 123,456.
    EXPECT_EQ(RowValue(second.world, "Virus score"), "123,456");
  }
}

}  // namespace
}  // namespace swarmfire
