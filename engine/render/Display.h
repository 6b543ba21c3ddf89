#pragma once
// The game's screen, as the main loop sees it:
//   DisplayOptions options;  options.headless = cli.headless;
//   Display display(options);
//   while (display.PollEvents()) { world.Frame(display.NextFrameSeconds()); display.Render(world); }
//   display.SaveScreenshot("shot.png");
// Windowed: a resizable, high-DPI window letterboxing the design size (never smaller than
// kMinWidth × kMinHeight, where every panel still reads), F11 or Alt+Enter for borderless
// fullscreen, vsync and the target frame-rate cap, and time that stops while the window is not
// focused. Text is rasterised at the output's own pixel size, so it stays sharp on large and
// high-DPI screens. Headless: no SDL video at all, a fixed frame time and no sleeping.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class SdlInputFeed;

struct DisplayOptions {
  bool headless = false;
  /// Draws real pixels without a screen (SDL's dummy driver, software renderer) at a fixed frame
  /// time with no waiting: headless runs that take screenshots.
  bool offscreen = false;
  std::string title = "Swarmfire";
  int width = 1280, height = 720;              // window size in screen coordinates
  int designWidth = 1280, designHeight = 720;  // the logical drawing area
  bool vsync = true;
  /// SDL render driver ("software", "opengl", ...); empty lets SDL choose.
  std::string renderDriver;
  /// Borderless at the desktop's size from the start.
  bool fullscreen = false;
  /// Draws the window's icon (none when it is empty), called once the first frame is shown.
  std::function<Image()> icon;
  /// Where the text of the first frame is kept for the next launch; empty: nowhere.
  std::string cacheFolder;
};

class Display {
 public:
  /// The smallest window, in screen coordinates.
  static constexpr int kMinWidth = 800, kMinHeight = 450;

  /// Opens the window (throws std::runtime_error with SDL's reason when it cannot) or, headless,
  /// the null backend.
  explicit Display(DisplayOptions options = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool headless() const { return window_ == nullptr; }
  bool offscreen() const { return options_.offscreen; }
  /// Starts the frame's input and feeds it the pending events. False once the window is closed
  /// or System::Quit was called.
  bool PollEvents();
  /// Seconds to feed World::Frame: waits out the frame-rate cap; 0 while the window is unfocused.
  double NextFrameSeconds();
  /// Draws every renderable of `world` and shows the frame (does nothing headless).
  void Render(World& world);
  /// Writes the last rendered frame as PNG. False, with the reason logged, on failure.
  bool SaveScreenshot(const std::string& path);

  bool focused() const { return focused_; }
  /// Borderless fullscreen at the desktop's size, or back to the window.
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  /// Called with false when the window loses focus and true when it regains it.
  void OnFocusChanged(std::function<void(bool focused)> callback) { onFocus_ = std::move(callback); }
  int lastDrawCalls() const { return lastDrawCalls_; }
  Renderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }
  /// The SDL render driver in use ("software", ...; "null" headless).
  const std::string& driverName() const { return driver_; }
  /// Output pixels per design pixel (above 1 on a window larger than the design size).
  float OutputScale() const;

 private:
  void SetFocused(bool focused);

  DisplayOptions options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlInputFeed> feed_;
  FrameDrawer drawer_;
  World* lastWorld_ = nullptr;
  std::string driver_ = "null";
  bool focused_ = true;
  bool firstFrame_ = true;  // nothing presented yet
  bool fullscreen_ = false;
  bool quit_ = false;
  std::function<void(bool)> onFocus_;
  uint64_t lastFrame_ = 0;
  int lastDrawCalls_ = 0;
};

}  // namespace engine
