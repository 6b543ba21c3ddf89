#pragma once

namespace swarmfire {

/// The classic run: the walled arena, the ship, the cluster spawner and the in-run interface.
/// The extreme run is the same with faster, denser viruses and its own record ("recExtreme").
void BuildGameScene(bool isExtreme);

}  // namespace swarmfire
