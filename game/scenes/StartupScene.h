#pragma once

namespace swarmfire {

/// The first scene of the build (list position 0).
void BuildStartupScene();

}  // namespace swarmfire
