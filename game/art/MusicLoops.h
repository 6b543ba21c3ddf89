#pragma once

#include <string_view>

#include "engine/audio/MixBuffer.h"
#include "game/art/Song.h"

// The music of each scene family and how a song becomes a seamless stereo loop.
namespace art::music {

// Scene families with a loop of their own: menu, classic, extreme, boss, horde, online, minigame.
// Throws std::invalid_argument for any other name.
const Song& SongFor(std::string_view family);
// Seconds of one pass through the song.
float LoopSeconds(const Song& song);
// Renders the song into a looping bus of LoopSeconds(song); notes ringing past the end
// wrap round to the start, so the loop joins without a click.
void Render(const Song& song, engine::MixBuffer& bus);

}  // namespace art::music
