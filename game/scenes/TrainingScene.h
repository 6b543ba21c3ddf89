#pragma once

namespace swarmfire {

/// The training run: the walled arena and the ship among orbiting pickups that double as
/// targets. Nothing can hurt the ship; collected and shot pickups come back.
void BuildTrainingScene();

}  // namespace swarmfire
