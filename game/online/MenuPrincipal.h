#pragma once
// Where the online screens return to: the menu scene "Main" when the game has one, else the
// start-up scene.
namespace swarmfire {

void CarregarMenuPrincipal();

}  // namespace swarmfire
