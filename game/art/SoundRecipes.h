#pragma once

#include <functional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/PcmClip.h"

namespace art {

// One named sound: its length is fixed here, before any synthesis, so game rules can rely
// on clip lengths (a dynamite bleep, say) even when nothing is synthesised.
struct SoundRecipe {
  std::string name;
  float seconds;
  int channels;
  bool looping;
  float peak;  // the clip is scaled so its loudest sample reaches this (0..1 of full scale)
  std::function<void(engine::MixBuffer&)> render;
};

// Effects: shot, shot_fireball, kill, hit, explosion, explosion_big, bleep, alarm, boss_arrival,
// boss_hit, pickup,
// pickup_life, pickup_shield, fire, coin, jump, click, combo, game_over, victory, countdown,
// score, respawn.
// Music loops: music_menu, music_classic, music_extreme, music_boss, music_horde,
// music_online, music_minigame.
const std::vector<SoundRecipe>& SoundRecipes();
// The recipe of that name; nullptr for an unknown name.
const SoundRecipe* FindSoundRecipe(std::string_view name);
// Frames the sound has, known without synthesising it.
std::size_t FrameCount(const SoundRecipe& recipe);
// Renders the sound, scaled to its peak.
engine::PcmClip Synthesise(const SoundRecipe& recipe);

}  // namespace art
