#pragma once
// Keys the game reads, by their place on the keyboard (WASD sits under the same fingers on any
// layout). Escape doubles as the phone's back key.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
  Unknown,
  Escape, Space, Return, Backspace, Tab, Delete, LeftShift, RightShift, LeftAlt, RightAlt, Pause,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F11, F12,
  Count
};

/// The key's name as scripts write it: "Escape", "Left", "W", "Alpha7", "F11"; "" for Unknown.
std::string_view KeyName(Key key);
/// The key of that name; Unknown for any other text.
Key KeyNamed(std::string_view name);

/// Gamepad buttons that can be bound to keys.
enum class GamepadButton : uint8_t {
  A, B, X, Y, Start, Back, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

}  // namespace engine
