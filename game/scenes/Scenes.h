#pragma once

namespace swarmfire {

/// Registers every scene of the game with its name and list position.
void RegisterScenes();

}  // namespace swarmfire
