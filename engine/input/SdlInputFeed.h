#pragma once
// Turns SDL events into Input: keys by their place on the keyboard, text, mouse as touch 0, real
// fingers, game controllers (left stick with a round dead zone, bound buttons and D-pad,
// accelerometer as tilt). Pads may come and go while running; the first that sends input is used.
#include <memory>

#include "engine/input/Key.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlInputFeed {
 public:
  SdlInputFeed();
  ~SdlInputFeed();
  SdlInputFeed(const SdlInputFeed&) = delete;
  SdlInputFeed& operator=(const SdlInputFeed&) = delete;

  /// Feeds one event. Positions are mapped to the renderer's logical size when one is given.
  void Handle(const SDL_Event& event, SDL_Window* window, SDL_Renderer* renderer);
  /// Reads the continuous controller state (stick, tilt) once per frame, after the events.
  void Poll();
  /// Starts gamepad support (the first call only; the display makes it after its first frame,
  /// which need not wait for the device scan). Pads plugged in already then arrive as new ones.
  void OpenGamepads();

 private:
  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
  bool gamepadsOpened_ = false;
};

/// Maps an SDL scancode (a key's place, whatever the layout prints on it) to a Key; Unknown
/// when the game does not use it.
Key KeyFromScancode(int sdlScancode);

}  // namespace engine
