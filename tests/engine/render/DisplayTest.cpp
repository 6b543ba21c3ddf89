#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

TEST(Display, HeadlessHasFixedFramesAndNoScreenshot) {
  DisplayOptions options;
  options.headless = true;
  Display display(options);
  World world;
  EXPECT_TRUE(display.headless());
  EXPECT_TRUE(display.PollEvents());
  EXPECT_DOUBLE_EQ(display.NextFrameSeconds(), 1.0 / 60);
  display.Render(world);
  test::TempDirectory folder;
  EXPECT_FALSE(display.SaveScreenshot((folder.Path() / "never.png").string()));
  System::Quit();
  EXPECT_FALSE(display.PollEvents());
  System::ClearQuit();
}

TEST(Display, LosingFocusStopsTimeAndQuitEndsTheLoop) {
  DisplayOptions options;
  options.renderDriver = "software";
  Display display(options);
  ASSERT_FALSE(display.headless());
  std::vector<bool> heard;
  display.OnFocusChanged([&](bool f) { heard.push_back(f); });
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(display.window());
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  ASSERT_TRUE(display.PollEvents());
  EXPECT_FALSE(display.focused());
  EXPECT_EQ(display.NextFrameSeconds(), 0);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  ASSERT_TRUE(display.PollEvents());
  EXPECT_GT(display.NextFrameSeconds(), 0);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(display.PollEvents());
}

TEST(Display, ScreenshotToAnUnwritablePathFailsCleanly) {
  DisplayOptions options;
  options.renderDriver = "software";
  Display display(options);
  World world;
  display.Render(world);
  for (const char* path : {"/nonexistent-dir/shot.png", "/dev/full", "/"}) EXPECT_FALSE(display.SaveScreenshot(path)) << path;
  test::TempDirectory folder;
  const std::string ok = (folder.Path() / "empty_world.png").string();
  EXPECT_TRUE(display.SaveScreenshot(ok));
  EXPECT_GT(std::filesystem::file_size(ok), 0u);
}

}  // namespace
}  // namespace engine
