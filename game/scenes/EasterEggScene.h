#pragma once
// "EasterEgg": the hidden mini game. The ship in the shop's skin falls and jumps through the gaps
// of the obstacles that scroll in; after the end the world tilts with the arrow keys or the pad,
// and a secret message waits in a corner.
namespace swarmfire {

void BuildEasterEggScene();

}  // namespace swarmfire
