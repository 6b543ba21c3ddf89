#include "engine/render/Display.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/core/SharedLibrary.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInputFeed.h"
#include "engine/render/LargeBlocks.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

namespace {
// A stall (debugger, window drag) is fed as at most this much time.
constexpr double kLongestFrame = 0.25;
constexpr uint32_t kUnfocusedSleepMs = 50;

double FrameRate() {
  int fps = Time::targetFrameRate();
  return fps > 0 ? fps : 60;
}

void SetIcon(SDL_Window* window, const Image& icon) {
  if (icon.Empty()) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Data()), icon.Width(), icon.Height(),
                                                      32, icon.Pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// F11 and Alt+Enter belong to the window, not to the game.
bool IsFullscreenToggle(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  SDL_Scancode code = e.key.keysym.scancode;
  bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
  return code == SDL_SCANCODE_F11 || (enter && (e.key.keysym.mod & KMOD_ALT));
}

// The PNG bytes of `surface`. SDL_image does not report a failed write to a file (a full disk
// reads as success), so the image is encoded in memory and written by us. SDL_image and its
// image format libraries are opened with the first screenshot, not at launch.
bool EncodePng(SDL_Surface* surface, std::vector<char>& png) {
  static SharedLibrary image(SWARMFIRE_IMAGE_LIBRARY);
  static decltype(&IMG_SavePNG_RW) savePng = nullptr;
  if (!savePng && !image.Bind(savePng, "IMG_SavePNG_RW")) {
    SDL_SetError("%s", image.error().c_str());
    return false;
  }
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return false;
  sink->hidden.unknown.data1 = &png;
  sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<char>*>(rw->hidden.unknown.data1);
    const char* from = static_cast<const char*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
  };
  sink->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  return savePng(surface, sink, 1) == 0;
}

// The desktop's languages, most preferred first (on Linux SDL reads LANG and LANGUAGE, elsewhere
// the system's settings); SDL needs no subsystem started for them.
std::vector<std::string> PreferredLocales() {
  std::vector<std::string> locales;
#if SDL_VERSION_ATLEAST(2, 0, 14)
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = list; l->language; ++l)
      locales.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(list);
  }
#endif
  return locales;
}
}  // namespace

Display::Display(DisplayOptions options) : options_(std::move(options)) {
  System::SetPreferredLocales(PreferredLocales);
  Screen::SetSize(options_.designWidth, options_.designHeight);
  if (options_.headless) {
    renderer_ = std::make_unique<NullRenderer>();
    return;
  }
  TextRasterizer::Shared().SetDiskCache(TextCache(options_.cacheFolder));
  if (options_.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    options_.renderDriver = "software";
    options_.vsync = false;
  }
  LargeBlocks::Install();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  // Alongside opening the window and building the first scene. Not before SDL has started: it
  // opens libraries of its own, which would wait while the font thread opens SDL2_ttf's.
  TextRasterizer::Shared().FindFontsAhead(options_.cacheFolder);
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (!options_.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options_.renderDriver.c_str());
  if (options_.width < kMinWidth || options_.height < kMinHeight) {
    spdlog::warn("window {}x{} is below the smallest that reads, {}x{}: using that", options_.width, options_.height,
                 kMinWidth, kMinHeight);
    options_.width = std::max(options_.width, kMinWidth);
    options_.height = std::max(options_.height, kMinHeight);
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open the window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  uint32_t flags = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, flags);
  if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot create a renderer: " + why);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) driver_ = info.name;
  // Letterboxes the design size into any window and maps mouse positions back to it.
  SDL_RenderSetLogicalSize(r, options_.designWidth, options_.designHeight);
  renderer_ = std::make_unique<SdlRenderer>(r);
  feed_ = std::make_unique<SdlInputFeed>();
  // Offscreen runs draw only at the end: pads start now. A window starts them after its first frame.
  if (options_.offscreen) feed_->OpenGamepads();
  // After the renderer, which follows the window's new size from then on.
  if (options_.fullscreen) SetFullscreen(true);
  System::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("cannot open {}: {}", url, SDL_GetError());
  });
  System::SetFullscreenSwitch([this](bool on) { SetFullscreen(on); }, [this] { return fullscreen_; });
  lastFrame_ = SDL_GetPerformanceCounter();
  spdlog::info("display: {}x{} window, {} renderer, design size {}x{}", options_.width, options_.height, driver_,
               options_.designWidth, options_.designHeight);
}

Display::~Display() {
  if (!window_) return;
  System::SetUrlOpener(nullptr);
  System::SetFullscreenSwitch(nullptr, nullptr);
  feed_.reset();
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Display::SetFullscreen(bool on) {
  if (!window_ || fullscreen_ == on) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    return;
  }
  fullscreen_ = on;
  spdlog::info("display: {}", on ? "fullscreen" : "windowed");
}

void Display::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  Input::SetFocused(focused);
  spdlog::debug("window {}", focused ? "focused: time runs" : "lost focus: time stops");
  if (onFocus_) onFocus_(focused);
}

bool Display::PollEvents() {
  Input::BeginFrame();
  if (window_) {
    SDL_Renderer* sdl = static_cast<SdlRenderer&>(*renderer_).sdl();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit_ = true;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
      }
      if (IsFullscreenToggle(e)) {
        SetFullscreen(!fullscreen_);
        continue;
      }
      feed_->Handle(e, window_, sdl);
    }
    feed_->Poll();
  }
  return !quit_ && !System::QuitRequested();
}

double Display::NextFrameSeconds() {
  if (!window_ || options_.offscreen) return 1.0 / FrameRate();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (!focused_) {
    SDL_Delay(kUnfocusedSleepMs);
    lastFrame_ = SDL_GetPerformanceCounter();
    return 0;
  }
  double wanted = 1.0 / FrameRate();
  uint64_t now = SDL_GetPerformanceCounter();
  double elapsed = static_cast<double>(now - lastFrame_) / frequency;
  if (elapsed < wanted) {
    SDL_Delay(static_cast<uint32_t>((wanted - elapsed) * 1000.0));
    now = SDL_GetPerformanceCounter();
    elapsed = static_cast<double>(now - lastFrame_) / frequency;
  }
  lastFrame_ = now;
  return elapsed < kLongestFrame ? elapsed : kLongestFrame;
}

void Display::Render(World& world) {
  lastWorld_ = &world;
  if (!renderer_->drawsPixels()) return;
  TextRasterizer::Shared().SetOutputScale(OutputScale());
  lastDrawCalls_ = drawer_.Draw(world, *renderer_, static_cast<float>(options_.designWidth),
                                static_cast<float>(options_.designHeight));
  renderer_->Present();
  if (std::exchange(firstFrame_, false)) {
    // What the first frame waited for no longer holds the next ones up.
    if (feed_) feed_->OpenGamepads();
    if (window_ && options_.icon) SetIcon(window_, options_.icon());
    TextRasterizer::Shared().SetDiskCache(std::nullopt);
    TextRasterizer::Shared().RefreshFontsBehind();
  }
}

float Display::OutputScale() const {
  int w = 0, h = 0;
  if (!window_ || SDL_GetRendererOutputSize(static_cast<SdlRenderer&>(*renderer_).sdl(), &w, &h) != 0) return 1;
  // The letterbox fits the design size into the output: the tighter side sets the scale.
  return std::min(static_cast<float>(w) / static_cast<float>(options_.designWidth),
                  static_cast<float>(h) / static_cast<float>(options_.designHeight));
}

bool Display::SaveScreenshot(const std::string& path) {
  if (!renderer_->drawsPixels()) {
    spdlog::error("screenshot {} not written: the display is headless", path);
    return false;
  }
  // After a present the back buffer may be undefined on GPU renderers, so draw the frame again.
  if (lastWorld_ && lastWorld_ == World::Current())
    drawer_.Draw(*lastWorld_, *renderer_, static_cast<float>(options_.designWidth),
                 static_cast<float>(options_.designHeight));
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderer_->ReadPixels(rgba, w, h)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    spdlog::error("screenshot {} not written: {}", path, SDL_GetError());
    return false;
  }
  // Alpha is meaningless in a screen capture; keep it opaque for viewers.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  std::vector<char> png;
  const bool encoded = EncodePng(surface, png);
  SDL_FreeSurface(surface);
  if (!encoded) {
    spdlog::error("screenshot {} not written: {}", path, IMG_GetError());
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) {
    spdlog::error("screenshot {} not written: cannot write the file", path);
    return false;
  }
  spdlog::info("screenshot written to {} ({}x{})", path, w, h);
  return true;
}

}  // namespace engine
