/*
 * Turns SDL events and gamepad state into calls on Input. Handle translates events as they arrive:
 * keys, text, mouse, fingers and pad buttons go on to Input, while stick motion only helps decide
 * which pad is active. Poll reads the active pad's stick and accelerometer. Both share
 * Controllers, which owns the open pads and remembers the active one by instance id. OpenGamepads
 * starts SDL's gamepad support; the pads themselves are opened when Handle gets their device-added
 * events.
 */
#include "engine/input/SdlInputFeed.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr float kStickDeadZone = 0.15f;
// The mouse is pointer 0; fingers get ids above it.
constexpr int kFingerBase = 1;

Vec2 Stick(SDL_GameController* c) {
  auto axis = [c](SDL_GameControllerAxis a) {
    // SDL axes run from -32768 to 32767, so the negative end falls just below -1 and needs the
    // clamp.
    return Clamp(static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f, -1, 1);
  };
  // SDL's y axis points down; the game's stick points up.
  return RadialDeadZone({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)}, kStickDeadZone);
}

// When known comes back false, the returned A is only a filler and must not be used.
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
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
    default: known = false; return GamepadButton::A;
  }
}

Vec2 FingerToLogical(float nx, float ny, SDL_Window* window, SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 1280 wide is
  // 640, before the renderer maps it to logical pixels.
  float wx = nx * static_cast<float>(w), wy = ny * static_cast<float>(h);
  if (!renderer) return {wx, wy};
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
  return {lx, ly};
}
}  // namespace

// Every pad plugged in is open; the first one that sends input drives the game until it is
// unplugged, so a second pad lying on the desk cannot fight the player's.
struct SdlInputFeed::Controllers {
  std::vector<SDL_GameController*> open;
  // -1 means no pad is active; SDL's instance ids are not negative.
  SDL_JoystickID active = -1;
  ~Controllers() {
    for (auto* c : open) SDL_GameControllerClose(c);
  }
  static SDL_JoystickID Id(SDL_GameController* c) { return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)); }
  SDL_GameController* Active() const {
    for (auto* c : open)
      if (Id(c) == active) return c;
    return nullptr;
  }
  void Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index can change as pads come and go, so pads are compared by instance id, which
    // stays the same while one is connected.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto* c : open)
      if (Id(c) == id) return;  // already open (SDL reports pads present at start-up too)
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
      SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
    spdlog::info("gamepad connected: {}", SDL_GameControllerName(c));
    open.push_back(c);
  }
  void Remove(SDL_JoystickID id) {
    std::erase_if(open, [id](SDL_GameController* c) {
      if (Id(c) != id) return false;
      spdlog::info("gamepad disconnected: {}", SDL_GameControllerName(c));
      SDL_GameControllerClose(c);
      return true;
    });
    // An unplugged pad can send no more releases, so its buttons and stick are reset here; with
    // active at -1, the next pad to send input takes over.
    if (id == active) {
      active = -1;
      Input::ReleaseGamepadButtons();
      Input::SetGamepadStick({});
    }
  }
  /// Whether input from pad `id` counts: it is the active pad, or it becomes it.
  bool Claim(SDL_JoystickID id) {
    if (active < 0) active = id;
    return active == id;
  }
};

SdlInputFeed::SdlInputFeed() : controllers_(std::make_unique<Controllers>()) {}

void SdlInputFeed::OpenGamepads() {
  // The flag is set before the attempt, so a failed start is not retried.
  if (std::exchange(gamepadsOpened_, true)) return;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    spdlog::warn("no gamepad support: {}", SDL_GetError());
}

// Defaulted here, where Controllers is a complete type, so that destroying controllers_ can run
// ~Controllers, which closes the open pads.
SdlInputFeed::~SdlInputFeed() = default;

Key KeyFromScancode(int code) {
  // Relies on Key listing A to Z, and Alpha1 to Alpha9 below, in SDL's order without gaps:
  // scancode D is 3 past A, giving Key::A + 3, which is Key::D.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9, 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
  switch (code) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_PAUSE: return Key::Pause;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_F12: return Key::F12;
    default: return Key::Unknown;
  }
}

void SdlInputFeed::Handle(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats of a held key count only for Backspace, so holding it keeps deleting in text
      // fields.
      if (e.key.repeat) {
        if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) Input::TypeBackspace();
        break;
      }
      bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) Input::TypeBackspace();
      if (Key k = KeyFromScancode(e.key.keysym.scancode); k != Key::Unknown) Input::SetKey(k, down);
      break;
    }
    case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches; skipping them stops a finger from being
      // reported twice, as pointer 0 and under its own id.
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
      // The low 16 bits plus 1 give ids from 1 to 65536, so a finger never takes the mouse's 0.
      int id = kFingerBase + static_cast<int>(e.tfinger.fingerId & 0xffff);
      Vec2 p = FingerToLogical(e.tfinger.x, e.tfinger.y, window, renderer);
      if (e.type == SDL_FINGERDOWN) Input::PointerDown(id, p);
      else if (e.type == SDL_FINGERUP) Input::PointerUp(id, p);
      else Input::PointerMove(id, p);
      break;
    }
    // For an added device SDL puts a device index in which, for a removed one the instance id,
    // hence the different parameters of Add and Remove.
    case SDL_CONTROLLERDEVICEADDED: controllers_->Add(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllers_->Remove(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // A press can make its pad the active one; a release cannot, and counts only if its pad is
      // already active.
      if (down ? !controllers_->Claim(e.cbutton.which) : e.cbutton.which != controllers_->active) break;
      bool known = false;
      GamepadButton b = ButtonFromSdl(e.cbutton.button, known);
      if (known) Input::SetGamepadButton(b, down);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      // 0.15 * 32767 truncates to 4915, so the drift of a resting stick up to that value does not
      // make its pad active. The stick's position itself is read in Poll.
      if (std::abs(e.caxis.value) > static_cast<int>(kStickDeadZone * 32767)) controllers_->Claim(e.caxis.which);
      break;
    default: break;
  }
}

void SdlInputFeed::Poll() {
  // Connected means that some pad is open, even if none has sent input yet and Active returns
  // null.
  Input::SetGamepadConnected(!controllers_->open.empty());
  SDL_GameController* c = controllers_->Active();
  if (!c) {
    // The stick is left as it is: without a pad, only a script or a replay sets it.
    Input::SetAcceleration({});
    return;
  }
  Input::SetGamepadStick(Stick(c));
  float accel[3] = {0, 0, 0};
  // SDL reports acceleration in metres per second squared, so dividing by standard gravity gives
  // g: 9.80665 becomes 1. A missing sensor or a failed read gives zero.
  if (SDL_GameControllerIsSensorEnabled(c, SDL_SENSOR_ACCEL) &&
      SDL_GameControllerGetSensorData(c, SDL_SENSOR_ACCEL, accel, 3) == 0)
    Input::SetAcceleration({accel[0] / SDL_STANDARD_GRAVITY, accel[1] / SDL_STANDARD_GRAVITY,
                            accel[2] / SDL_STANDARD_GRAVITY});
  else
    Input::SetAcceleration({});
}

}  // namespace engine
