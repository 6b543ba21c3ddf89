/*
 * Opens the configured address through the system when the button is tapped.
 */
#include "game/frontend/IrParaSite.h"

#include "engine/core/System.h"

namespace swarmfire {

void IrParaSite::GoToSite() { engine::System::OpenURL(URL); }

}  // namespace swarmfire
