#pragma once
// "OnlineHorda" (7) and "OnlineArena" (8) until their match modes exist: spawn points, the
// players' ships, a list of every player's name and the way back to the menu.
namespace swarmfire {

void BuildOnlineHordaScene();
void BuildOnlineArenaScene();

}  // namespace swarmfire
