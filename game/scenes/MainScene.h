#pragma once
// "Main": the menu. Mode selector and play buttons, training, settings, the game-services
// screens, and the panels that can lie over it (quit question, extreme warning, rating prompt,
// lottery prize, loading card), with decorative viruses drifting behind.
namespace swarmfire {

void BuildMainScene();

}  // namespace swarmfire
