/*
 * Checks the window layer: event polling, frame timing, screenshots, fullscreen and sizing. Except
 * for the headless case, the tests open a display with SDL's software renderer. Input is simulated
 * by pushing events onto SDL's queue, and they take effect only when PollEvents drains it, so each
 * check comes after a poll. PollEvents also tells the loop whether to go on, returning false once
 * a quit has been requested.
 */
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
  // The quit request is held outside the display, so it has to be cleared again below or it would
  // carry over into later tests of the same process.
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
  // The event names its window, as a real one from SDL would.
  e.window.windowID = SDL_GetWindowID(display.window());
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  ASSERT_TRUE(display.PollEvents());
  EXPECT_FALSE(display.focused());
  // Exactly zero, so game time stands still while the window is in the background.
  EXPECT_EQ(display.NextFrameSeconds(), 0);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  ASSERT_TRUE(display.PollEvents());
  EXPECT_GT(display.NextFrameSeconds(), 0);
  // One call for each change, in order: first lost, then gained.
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
  // Three different failures: a missing directory, a Linux device that opens but refuses data with
  // a disk-full error, and a path that is itself a directory. The save to a temporary folder
  // afterwards shows that the display still works.
  for (const char* path : {"/nonexistent-dir/shot.png", "/dev/full", "/"}) EXPECT_FALSE(display.SaveScreenshot(path)) << path;
  test::TempDirectory folder;
  const std::string ok = (folder.Path() / "empty_world.png").string();
  EXPECT_TRUE(display.SaveScreenshot(ok));
  EXPECT_GT(std::filesystem::file_size(ok), 0u);
}

// Fills in just the scancode and modifiers; the other fields, such as the keycode, stay zero.
SDL_Event KeyDown(SDL_Scancode code, uint16_t mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  return e;
}

TEST(Display, F11AndAltEnterToggleFullscreenAndNeverReachTheGame) {
  DisplayOptions options;
  options.renderDriver = "software";
  Display display(options);
  struct Case {
    SDL_Event key;
    bool fullscreen;
  };
  // The cases share one display and run in order, each undoing the one before, so both shortcuts
  // are seen entering and leaving fullscreen.
  const Case cases[] = {
      {KeyDown(SDL_SCANCODE_F11), true},
      {KeyDown(SDL_SCANCODE_F11), false},
      {KeyDown(SDL_SCANCODE_RETURN, KMOD_LALT), true},
      {KeyDown(SDL_SCANCODE_KP_ENTER, KMOD_RALT), false},
  };
  for (const Case& c : cases) {
    SDL_Event e = c.key;
    SDL_PushEvent(&e);
    ASSERT_TRUE(display.PollEvents());
    EXPECT_EQ(display.fullscreen(), c.fullscreen);
    // SDL_WINDOW_FULLSCREEN_DESKTOP consists of more than one bit and includes that of plain
    // SDL_WINDOW_FULLSCREEN. Comparing the masked value with the whole constant avoids taking one
    // mode for the other.
    EXPECT_EQ((SDL_GetWindowFlags(display.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP,
              c.fullscreen);
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));  // no widget is activated by the toggle
    EXPECT_FALSE(Input::GetKeyDown(Key::F11));
  }
  // Without Alt the same key is ordinary input: it must reach the game and leave the mode alone.
  SDL_Event plain = KeyDown(SDL_SCANCODE_RETURN);
  SDL_PushEvent(&plain);
  ASSERT_TRUE(display.PollEvents());
  EXPECT_FALSE(display.fullscreen());
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
}

TEST(Display, WindowKeepsAReadableSizeAndTextFollowsTheOutput) {
  struct Case {
    int w, h;
    int expectW, expectH;
    float scale;  // output pixels per design pixel
  };
  // The scale is the smaller of width / 1280 and height / 720. For 3840 × 1080 those are 3 and
  // 1.5, so 1.5 applies.
  const Case cases[] = {
      {200, 150, Display::kMinWidth, Display::kMinHeight, 450.0f / 720},  // refused down to the minimum
      {1280, 720, 1280, 720, 1},
      {3840, 2160, 3840, 2160, 3},
      {3840, 1080, 3840, 1080, 1.5f},  // letterboxed: the tighter side sets the scale
  };
  for (const Case& c : cases) {
    DisplayOptions options;
    options.renderDriver = "software";
    options.width = c.w;
    options.height = c.h;
    Display display(options);
    int w = 0, h = 0;
    SDL_GetWindowSize(display.window(), &w, &h);
    EXPECT_EQ(w, c.expectW) << c.w;
    EXPECT_EQ(h, c.expectH) << c.w;
    SDL_SetWindowSize(display.window(), 100, 100);  // a drag cannot go below it either
    SDL_GetWindowSize(display.window(), &w, &h);
    EXPECT_GE(w, Display::kMinWidth);
    EXPECT_GE(h, Display::kMinHeight);
    // Undoes the attempt to shrink the window, so that the scale is measured at the size the case
    // expects.
    SDL_SetWindowSize(display.window(), c.expectW, c.expectH);
    EXPECT_NEAR(display.OutputScale(), c.scale, 1e-4f) << c.w;
  }
}

}  // namespace
}  // namespace engine
