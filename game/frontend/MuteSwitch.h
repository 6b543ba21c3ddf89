#pragma once
// The effect-sound switch. The flag's name reads backwards: true while effect sounds are ON.
// Not saved; every launch starts with sounds on.

namespace swarmfire {

class MuteSwitch {
 public:
  static bool isMuted;
};

}  // namespace swarmfire
