#pragma once

namespace swarmfire {

/// Horde mode: the portal at the centre of the walled arena, the ship with its three lives, the
/// wave spawner, the pickups, the first-time tutorial and the horde run-end panel.
void BuildHordaScene();

}  // namespace swarmfire
