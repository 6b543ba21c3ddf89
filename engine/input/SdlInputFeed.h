#pragma once
// Turns SDL events into Input: keys, text, mouse as touch 0, real fingers, game controllers
// (left stick, bound buttons, accelerometer as tilt).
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

 private:
  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
};

/// Maps an SDL key code to a Key (Unknown when the game does not use it).
Key KeyFromSdl(int sdlKeycode);

}  // namespace engine
