#pragma once
// The start-up scene: the title, a progress bar and its percentage while "Main" loads.
namespace swarmfire {

void BuildLoadingScene();

}  // namespace swarmfire
