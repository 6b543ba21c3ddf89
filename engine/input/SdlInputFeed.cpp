#include "engine/input/SdlInputFeed.h"

#include <cmath>
#include <vector>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr float kStickDeadZone = 0.15f;
// The mouse is pointer 0; fingers get ids above it.
constexpr int kFingerBase = 1;

float StickAxis(SDL_GameController* c, SDL_GameControllerAxis axis) {
  float v = static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
  return std::fabs(v) < kStickDeadZone ? 0.0f : Clamp(v, -1, 1);
}

GamepadButton ButtonFromSdl(uint8_t b, bool& known) {
  known = true;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    default: known = false; return GamepadButton::A;
  }
}

Vec2 FingerToLogical(float nx, float ny, SDL_Window* window, SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  float wx = nx * static_cast<float>(w), wy = ny * static_cast<float>(h);
  if (!renderer) return {wx, wy};
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
  return {lx, ly};
}
}  // namespace

struct SdlInputFeed::Controllers {
  std::vector<SDL_GameController*> open;
  ~Controllers() {
    for (auto* c : open) SDL_GameControllerClose(c);
  }
  void Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
      SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
    spdlog::info("gamepad connected: {}", SDL_GameControllerName(c));
    open.push_back(c);
  }
  void Remove(SDL_JoystickID id) {
    std::erase_if(open, [id](SDL_GameController* c) {
      if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) return false;
      SDL_GameControllerClose(c);
      return true;
    });
  }
};

SdlInputFeed::SdlInputFeed() : controllers_(std::make_unique<Controllers>()) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    spdlog::warn("no gamepad support: {}", SDL_GetError());
}

SdlInputFeed::~SdlInputFeed() = default;

Key KeyFromSdl(int k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F12: return Key::F12;
    default: return Key::Unknown;
  }
}

void SdlInputFeed::Handle(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) Input::TypeBackspace();
        break;
      }
      bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::TypeBackspace();
      if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::Unknown) Input::SetKey(k, down);
      break;
    }
    case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::PointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::PointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = kFingerBase + static_cast<int>(e.tfinger.fingerId & 0xffff);
      Vec2 p = FingerToLogical(e.tfinger.x, e.tfinger.y, window, renderer);
      if (e.type == SDL_FINGERDOWN) Input::PointerDown(id, p);
      else if (e.type == SDL_FINGERUP) Input::PointerUp(id, p);
      else Input::PointerMove(id, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: controllers_->Add(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllers_->Remove(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool known = false;
      GamepadButton b = ButtonFromSdl(e.cbutton.button, known);
      if (known) Input::SetGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default: break;
  }
}

void SdlInputFeed::Poll() {
  Input::SetGamepadConnected(!controllers_->open.empty());
  if (controllers_->open.empty()) {
    Input::SetAcceleration({});
    return;
  }
  SDL_GameController* c = controllers_->open.front();
  // SDL's y axis points down; the game's stick points up.
  Input::SetGamepadStick({StickAxis(c, SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(c, SDL_CONTROLLER_AXIS_LEFTY)});
  float accel[3] = {0, 0, 0};
  if (SDL_GameControllerIsSensorEnabled(c, SDL_SENSOR_ACCEL) &&
      SDL_GameControllerGetSensorData(c, SDL_SENSOR_ACCEL, accel, 3) == 0)
    Input::SetAcceleration({accel[0] / SDL_STANDARD_GRAVITY, accel[1] / SDL_STANDARD_GRAVITY,
                            accel[2] / SDL_STANDARD_GRAVITY});
  else
    Input::SetAcceleration({});
}

}  // namespace engine
