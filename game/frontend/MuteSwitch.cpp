#include "game/frontend/MuteSwitch.h"

namespace swarmfire {

bool MuteSwitch::isMuted = true;

}  // namespace swarmfire
