#pragma once
// What the player did this frame: keys, touches (the mouse acts as touch 0), typed text, the
// gamepad stick and the tilt. The platform layer (SdlInputFeed) and automation scripts feed it;
// game code and the UI read it. Per-frame flags are cleared by BeginFrame.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // logical screen pixels, y down
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

/// One pointer transition, in the order it happened; the UI consumes these so a press and a
/// release within one frame still make a click.
struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  int pointerId;
  Vec2 position;
};

class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// The phone's back button (Escape on a keyboard, B/Back on a gamepad).
  static bool backKeyDown() { return GetKeyDown(Key::Escape); }

  static int touchCount();
  static Touch GetTouch(int index);
  static Vec2 mousePosition();
  static bool mouseHeld();
  static const std::vector<PointerEvent>& pointerEvents();
  /// UTF-8 text typed this frame.
  static const std::string& inputString();
  /// Backspaces typed this frame (for text fields).
  static int backspaces();

  /// Left stick, x right and y up, each in −1..1 (zero with no gamepad), dead zone applied.
  static Vec2 gamepadStick();
  static bool gamepadConnected();
  /// Stick set by an automation script; held until changed.
  static Vec2 scriptStick();
  /// Device acceleration in g; zero when no sensor is present.
  static Vec3 acceleration();
  /// Whether the mouse moved or pressed this frame (the pointer takes over from keys and pads).
  static bool pointerMoved();
  /// Whether the window has the keyboard focus (always true without a window).
  static bool focused();

  // ---- feeding ----
  /// Starts a frame: clears the went-down/up flags, text and pointer events, settles touch phases.
  static void BeginFrame();
  static void SetKey(Key key, bool down);
  /// Presses and releases `key` within this frame (scripts, gamepad bindings).
  static void PressKey(Key key);
  static void TypeText(const std::string& utf8);
  static void TypeBackspace();
  static void PointerDown(int pointerId, Vec2 position);
  static void PointerMove(int pointerId, Vec2 position);
  static void PointerUp(int pointerId, Vec2 position);
  static void SetGamepadStick(Vec2 stick);
  static void SetGamepadConnected(bool connected);
  static void SetScriptStick(Vec2 stick);
  static void SetAcceleration(Vec3 g);
  static void SetFocused(bool focused);
  /// A gamepad button acts as `key` (defaults: A Space, B and Back Escape, X G, Start Pause,
  /// the D-pad the arrow keys).
  static void BindGamepadButton(GamepadButton button, Key key);
  static void SetGamepadButton(GamepadButton button, bool down);
  /// Lets go of every gamepad button (the pad was unplugged).
  static void ReleaseGamepadButtons();
  /// Forgets all state and restores the default bindings.
  static void Reset();
};

/// A stick reading with a round dead zone: zero within `deadZone` of the centre, then rising
/// from 0 to full deflection, so no direction is favoured and small moves stay small.
Vec2 RadialDeadZone(Vec2 raw, float deadZone);

}  // namespace engine
