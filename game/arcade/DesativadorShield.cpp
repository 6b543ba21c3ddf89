#include "game/arcade/DesativadorShield.h"

namespace swarmfire {

bool DesativadorShield::isShield = false;

}  // namespace swarmfire
