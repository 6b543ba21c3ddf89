#pragma once

namespace swarmfire {

/// Boss mode: the arena, the ship and a timed duel with the boss after a three-alarm countdown.
void BuildBossScene();

}  // namespace swarmfire
