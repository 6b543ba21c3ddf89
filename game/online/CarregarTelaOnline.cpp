/*
 * Switches the current world to the "OnlineMenu" scene when called.
 */
#include "game/online/CarregarTelaOnline.h"

#include "engine/core/World.h"

namespace swarmfire {

void CarregarTelaOnline::CliqueJogarOnline() { gameObject().world().LoadScene("OnlineMenu"); }

}  // namespace swarmfire
