// The demo scene renders on SDL's dummy video driver with the software renderer, and the
// screenshot it writes shows the art, not an empty arena.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GameArt.h"

namespace {

TEST(GalleryScreenshot, OffscreenFrameShowsTheArt) {
  engine::DisplayOptions options;
  options.offscreen = true;
  engine::Display display(options);
  ASSERT_EQ(display.driverName(), "software");
  engine::World world;
  swarmfire::RegisterGalleryScene();
  world.LoadScene("Gallery");
  engine::Input::SetScriptStick({0.8f, 0.6f});
  for (int i = 0; i < 45; ++i) {
    ASSERT_TRUE(display.PollEvents());
    world.Frame(display.NextFrameSeconds());
    display.Render(world);
  }
  engine::Input::Reset();
  EXPECT_EQ(world.sceneName(), "Gallery");
  EXPECT_GT(display.lastDrawCalls(), 0);

  const std::string path = std::string(SWARMFIRE_TEST_OUTPUT) + "/gallery.png";
  ASSERT_TRUE(display.SaveScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);

  // Bright neon pixels and many distinct colours: sprites, text and glow, not a cleared screen.
  int bright = 0;
  std::set<uint32_t> colours;
  for (int y = 0; y < shot->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
    for (int x = 0; x < shot->w; ++x) {
      const uint8_t* p = row + x * 4;
      if (std::max({p[0], p[1], p[2]}) > 180) ++bright;
      colours.insert((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
    }
  }
  int total = shot->w * shot->h;
  SDL_FreeSurface(shot);
  swarmfire::GameArt::Finish();  // sounds may still be in the making
  EXPECT_GT(bright, total / 50);
  EXPECT_GT(colours.size(), 2000u);
}

}  // namespace
