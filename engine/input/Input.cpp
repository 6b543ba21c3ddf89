/*
 * Holds the current frame's input in one shared State, which the feeding calls write and the
 * getters read. The expected cycle is BeginFrame, then the feeding calls, then the reads: flags,
 * events and text fed before BeginFrame are lost when it runs. Held keys, stick values and
 * bindings carry over between frames. Gamepad buttons reach readers as keys, because
 * SetGamepadButton passes them on to SetKey.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);

struct TouchState {
  Touch touch;
  Vec2 lastFramePosition;
};

struct State {
  // held lasts until release, while down and up mark transitions; a key tapped through SetKey
  // within one frame ends with down and up set and held false.
  std::array<bool, kKeys> held{}, down{}, up{};
  std::vector<TouchState> touches;
  std::vector<PointerEvent> events;
  std::string text;
  int backspaces = 0;
  Vec2 mouse;
  Vec2 stick, script;
  bool gamepad = false;
  bool pointerMoved = false;
  bool focused = true;
  Vec3 accel;
  std::array<Key, kButtons> bindings{};
  std::array<bool, kButtons> buttonHeld{};
  State() { ResetBindings(); }
  void ResetBindings() {
    bindings.fill(Key::Unknown);
    bindings[static_cast<size_t>(GamepadButton::A)] = Key::Space;
    bindings[static_cast<size_t>(GamepadButton::B)] = Key::Escape;
    bindings[static_cast<size_t>(GamepadButton::Back)] = Key::Escape;
    bindings[static_cast<size_t>(GamepadButton::X)] = Key::G;
    bindings[static_cast<size_t>(GamepadButton::Y)] = Key::H;
    bindings[static_cast<size_t>(GamepadButton::Start)] = Key::Pause;
    bindings[static_cast<size_t>(GamepadButton::DPadUp)] = Key::Up;
    bindings[static_cast<size_t>(GamepadButton::DPadDown)] = Key::Down;
    bindings[static_cast<size_t>(GamepadButton::DPadLeft)] = Key::Left;
    bindings[static_cast<size_t>(GamepadButton::DPadRight)] = Key::Right;
  }
};

State& S() {
  static State s;
  return s;
}

size_t Index(Key k) { return static_cast<size_t>(k); }

TouchState* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.touch.fingerId == id) return &t;
  return nullptr;
}
}  // namespace

bool Input::GetKey(Key key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(Key key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(Key key) { return S().up[Index(key)]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  // at() throws std::out_of_range for a bad index; a negative one becomes huge in the cast and
  // throws too.
  auto& t = S().touches.at(static_cast<size_t>(index));
  Touch out = t.touch;
  out.deltaPosition = t.touch.position - t.lastFramePosition;
  return out;
}

Vec2 Input::mousePosition() { return S().mouse; }

bool Input::mouseHeld() {
  // A touch released this frame stays listed as Ended until BeginFrame, so finding it is not
  // enough.
  TouchState* t = FindTouch(0);
  return t && t->touch.phase != TouchPhase::Ended;
}

const std::vector<PointerEvent>& Input::pointerEvents() { return S().events; }
const std::string& Input::inputString() { return S().text; }
int Input::backspaces() { return S().backspaces; }
Vec2 Input::gamepadStick() { return S().stick; }
bool Input::gamepadConnected() { return S().gamepad; }
Vec2 Input::scriptStick() { return S().script; }
Vec3 Input::acceleration() { return S().accel; }
bool Input::pointerMoved() { return S().pointerMoved; }
bool Input::focused() { return S().focused; }
void Input::SetFocused(bool focused) { S().focused = focused; }

Vec2 RadialDeadZone(Vec2 raw, float deadZone) {
  float length = raw.Length();
  if (length <= deadZone || length == 0) return {};
  // With a dead zone of 0.15, a length of 0.575 gives 0.425 / 0.85 = 0.5; a corner reading of (1,
  // 1) is capped at length 1, about (0.71, 0.71).
  float scaled = std::min(1.0f, (length - deadZone) / (1 - deadZone));
  return raw * (scaled / length);
}

// The loop over up must run before down is cleared, since it turns last frame's PressKey into this
// frame's up. A key tapped through SetKey already had up set, so the !s.up test keeps it from
// being reported twice.
void Input::BeginFrame() {
  State& s = S();
  // A key pressed and released last frame is up now.
  for (size_t i = 0; i < kKeys; ++i) s.up[i] = s.down[i] && !s.held[i] && !s.up[i];
  s.down.fill(false);
  s.events.clear();
  s.text.clear();
  s.backspaces = 0;
  s.pointerMoved = false;
  // Ended touches go only now, so that readers could see the release during the frame it came in.
  std::erase_if(s.touches, [](const TouchState& t) { return t.touch.phase == TouchPhase::Ended; });
  for (auto& t : s.touches) {
    t.touch.phase = TouchPhase::Stationary;
    t.lastFramePosition = t.touch.position;
  }
}

void Input::SetKey(Key key, bool down) {
  State& s = S();
  size_t i = Index(key);
  // Only a change of state sets a flag, so pressing a held key again is no new press.
  if (down && !s.held[i]) s.down[i] = true;
  if (!down && s.held[i]) s.up[i] = true;
  s.held[i] = down;
}

void Input::PressKey(Key key) {
  S().down[Index(key)] = true;  // up is reported next frame by BeginFrame
}

void Input::TypeText(const std::string& utf8) { S().text += utf8; }
void Input::TypeBackspace() { ++S().backspaces; }

void Input::PointerDown(int pointerId, Vec2 position) {
  State& s = S();
  s.events.push_back({PointerEvent::Type::Down, pointerId, position});
  s.pointerMoved = true;
  if (pointerId == 0) s.mouse = position;
  // An id still listed, for instance released and pressed again in one frame, reuses its entry so
  // that ids stay unique.
  if (TouchState* t = FindTouch(pointerId)) {
    t->touch.phase = TouchPhase::Began;
    t->touch.position = t->lastFramePosition = position;
    return;
  }
  s.touches.push_back({Touch{pointerId, position, {}, TouchPhase::Began}, position});
}

void Input::PointerMove(int pointerId, Vec2 position) {
  State& s = S();
  if (pointerId == 0) s.mouse = position;
  s.pointerMoved = true;
  TouchState* t = FindTouch(pointerId);
  if (!t) return;  // hovering mouse: only the position matters
  s.events.push_back({PointerEvent::Type::Move, pointerId, position});
  t->touch.position = position;
  // Began is kept when the touch moves in its first frame, so the press is not hidden.
  if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
}

void Input::PointerUp(int pointerId, Vec2 position) {
  State& s = S();
  if (pointerId == 0) s.mouse = position;
  TouchState* t = FindTouch(pointerId);
  if (!t) return;
  s.events.push_back({PointerEvent::Type::Up, pointerId, position});
  t->touch.position = position;
  t->touch.phase = TouchPhase::Ended;
}

void Input::SetGamepadStick(Vec2 stick) { S().stick = stick; }
void Input::SetGamepadConnected(bool connected) {
  S().gamepad = connected;
  if (connected) return;
  S().stick = {};
  ReleaseGamepadButtons();
}

void Input::ReleaseGamepadButtons() {
  for (size_t b = 0; b < kButtons; ++b) SetGamepadButton(static_cast<GamepadButton>(b), false);
}
void Input::SetScriptStick(Vec2 stick) {
  S().script = {Clamp(stick.x, -1, 1), Clamp(stick.y, -1, 1)};
}
void Input::SetAcceleration(Vec3 g) { S().accel = g; }

void Input::BindGamepadButton(GamepadButton button, Key key) {
  S().bindings[static_cast<size_t>(button)] = key;
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
  State& s = S();
  size_t b = static_cast<size_t>(button);
  // Acting only on changes keeps ReleaseGamepadButtons from lifting keys whose buttons were not
  // pressed, such as a Space held on the keyboard.
  if (s.buttonHeld[b] == down) return;
  s.buttonHeld[b] = down;
  if (Key k = s.bindings[b]; k != Key::Unknown) SetKey(k, down);
}

void Input::Reset() {
  State& s = S();
  // Assigned in place, so references handed out by pointerEvents and inputString stay bound, now
  // to empty contents.
  s = State{};
}

}  // namespace engine
