#pragma once
// Dresses an on-screen stick in the art's base and knob, opaque, so it stands out on the dark
// arena.
namespace engine {
class Joystick;
}

namespace swarmfire {

void UseJoystickArt(engine::Joystick& stick);

}  // namespace swarmfire
