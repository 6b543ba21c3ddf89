#pragma once

#include "engine/render/Image.h"

// Interface pieces. Panels and buttons are nine-slice images: corners of kUiCorner pixels
// stay as drawn, edges and middle stretch.
namespace art {

inline constexpr int kUiCorner = 20;

engine::Image DrawPanel(int width, int height);
engine::Image DrawButton(int width, int height, bool pressed);
// A round button with a crosshair: the fire control.
engine::Image DrawFireButton(int size);
engine::Image DrawJoystickBase(int size);
// The base of a joystick that stays put: pinned to its place, in green.
engine::Image DrawJoystickFixed(int size);
engine::Image DrawJoystickKnob(int size);
// The frame of a horizontal bar (energy, shield, boss life)…
engine::Image DrawBarFrame(int width, int height);
// …and its fill, drawn full; the interface crops it by the fill amount.
engine::Image DrawBarFill(int width, int height, engine::Rgba colour);
engine::Image DrawSliderKnob(int size);
engine::Image DrawToggle(int width, int height, bool on);
// The coin shown beside balances and prices.
engine::Image DrawCoin(int size);
// The effect-sound icon, a speaker with waves (on) or crossed out (off), and the music note,
// drawn white so the interface can tint it.
engine::Image DrawSoundIcon(int size, bool on);
engine::Image DrawMusicIcon(int size);
// Our own stand-in advertisements: a wide strip and a full-screen poster, both plainly made up.
engine::Image DrawAdBanner(int width, int height);
engine::Image DrawAdPoster(int width, int height);

}  // namespace art
