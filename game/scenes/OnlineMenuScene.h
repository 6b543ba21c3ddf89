#pragma once
// "OnlineMenu": greeting, name field, quick match, a room from the form, joining by code, the
// failure panels and the room panel.
namespace swarmfire {

void BuildOnlineMenuScene();

}  // namespace swarmfire
