/*
 * Passes two button presses on to the static operations of PlayGamesScript, needing no reference
 * to it.
 */
#include "game/frontend/ShowPlayStuff.h"

#include "game/frontend/PlayGamesScript.h"

namespace swarmfire {

void ShowPlayStuff::MostrarConquistas() { PlayGamesScript::MostrarConquistas(); }

void ShowPlayStuff::MostrarLeaderBoards() { PlayGamesScript::MostrarLeaderBoard(); }

}  // namespace swarmfire
