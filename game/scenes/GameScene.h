#pragma once

namespace swarmfire {

/// The classic run: the walled arena, the ship, the cluster spawner and the in-run interface.
void BuildGameScene();

}  // namespace swarmfire
