#pragma once
// The parts every single-player arena scene shares: the walled arena, the camera rig with its
// shaker, the ship with its specials, the ship's in-run controls and bars, and the sound player
// and white fader.
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Slider;
class Transform;
class World;
}  // namespace engine

namespace swarmfire {

class CameraShake;
class PlayerControl;

inline const engine::Color kHudCyan = engine::Color::Hex(0x2ef2ff);
inline const engine::Color kHudPink = engine::Color::Hex(0xff4fd8);
inline const engine::Color kHudLime = engine::Color::Hex(0xb8ff5a);
inline const engine::Color kHudText = engine::Color::Hex(0xe8f4ff);

void BuildArena(engine::World& world);
CameraShake& BuildCamera(engine::World& world);
/// The ship named "PlayerControl" with its child effects; its controls come with BuildShipControls.
PlayerControl& BuildShip(engine::World& world, bool isTraining);
/// A bar that only shows a value: no handle, and pointer presses go through it.
engine::Slider& MakeBar(engine::Transform& parent, const std::string& name, engine::UiPlace place, engine::Color fill);
/// Energy, fire-boost and shield bars, the joystick, the fire control, and the grenade and
/// dynamite controls with their counters.
void BuildShipControls(engine::Transform& hud, PlayerControl& ship);
/// The pause control in the in-run interface and the panel it opens, which resumes the run; the
/// run also pauses on the back key, the pad's Start and focus loss.
void BuildRunPause(engine::Transform& canvas, engine::Transform& hud, PlayerControl& ship);
/// The run-end panel's ways out: the same run again (`scene`) and the menu.
void MakeRunEndExits(engine::Transform& panel, const std::string& scene);
/// The run-end panel's coin line at height `y`: the coin icon and the label of coins earned.
engine::Label& MakeCoinLine(engine::Transform& panel, const std::string& name, float y);
/// The run-end panel's notice of a run played under a cheat name at height `y`, hidden until
/// the run end shows it.
engine::GameObject& MakeCheatNotice(engine::Transform& panel, const std::string& name, const std::string& text, float y);
/// The one-shot sound player and the white fader.
void BuildFeedback(engine::World& world);

}  // namespace swarmfire
