/*
 * Holds the table of named sounds and turns its entries into clips. The table is built on first
 * use from the effects in sfx and one looping song per music family. Lengths can be read from it
 * without rendering; Synthesise does the costly work, and does it anew on each call.
 */
#include "game/art/SoundRecipes.h"

#include <cmath>
#include <string_view>

#include "game/art/MusicLoops.h"
#include "game/art/SoundEffects.h"

namespace art {
namespace {

using engine::MixBuffer;

constexpr std::string_view kMusicFamilies[] = {"menu", "classic", "extreme", "boss", "horde", "online", "minigame"};

std::vector<SoundRecipe> MakeRecipes() {
  std::vector<SoundRecipe> r;
  // Fixes what the effects have in common: one channel and no looping.
  const auto effect = [&r](std::string name, float seconds, float peak, void (*render)(MixBuffer&)) {
    r.push_back({std::move(name), seconds, 1, false, peak, render});
  };
  // Peaks set how loud each effect is beside the others: square-wave tones sound far
  // louder than noise at the same peak, and the shot repeats all run long.
  effect("shot", 0.12f, 0.45f, sfx::Shot);
  effect("shot_fireball", 0.35f, 0.8f, sfx::FireBallShot);
  effect("kill", 0.25f, 0.7f, sfx::Kill);
  effect("hit", 0.08f, 0.5f, sfx::Hit);
  effect("explosion", 0.9f, 0.89f, sfx::Explosion);
  effect("explosion_big", 1.6f, 0.89f, sfx::BigExplosion);
  effect("bleep", 0.25f, 0.45f, sfx::Bleep);
  effect("alarm", 1.0f, 0.4f, sfx::Alarm);
  effect("boss_arrival", 1.8f, 0.89f, sfx::BossArrival);
  effect("boss_hit", 0.1f, 0.45f, sfx::BossHit);
  effect("pickup", 0.3f, 0.7f, sfx::Pickup);
  effect("pickup_life", 0.55f, 0.75f, sfx::LifePickup);
  effect("pickup_shield", 0.5f, 0.75f, sfx::ShieldPickup);
  effect("fire", 0.6f, 0.8f, sfx::FireBoost);
  effect("coin", 0.35f, 0.5f, sfx::Coin);
  effect("jump", 0.25f, 0.5f, sfx::Jump);
  effect("click", 0.04f, 0.6f, sfx::Click);
  effect("combo", 0.4f, 0.6f, sfx::Combo);
  effect("game_over", 1.5f, 0.75f, sfx::GameOver);
  effect("victory", 1.2f, 0.6f, sfx::Victory);
  effect("countdown", 0.15f, 0.45f, sfx::CountDown);
  effect("score", 0.3f, 0.55f, sfx::Score);
  effect("respawn", 0.5f, 0.7f, sfx::Respawn);
  // Music sits under the effects.
  for (std::string_view family : kMusicFamilies) {
    // The render lambda keeps a reference to the song and lives as long as the table, so SongFor
    // must return a song that lasts just as long.
    const Song& song = music::SongFor(family);
    r.push_back({"music_" + std::string(family), music::LoopSeconds(song), 2, true, 0.7f,
                 [&song](MixBuffer& bus) { music::Render(song, bus); }});
  }
  return r;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
  // Built once and never changed, so pointers from FindSoundRecipe stay valid.
  static const std::vector<SoundRecipe> recipes = MakeRecipes();
  return recipes;
}

const SoundRecipe* FindSoundRecipe(std::string_view name) {
  for (const SoundRecipe& recipe : SoundRecipes())
    if (recipe.name == name) return &recipe;
  return nullptr;
}

std::size_t FrameCount(const SoundRecipe& recipe) {
  // Rounds, because a float product that lands just under a whole frame would lose that frame if
  // truncated.
  return static_cast<std::size_t>(std::lround(recipe.seconds * engine::PcmClip::kSampleRate));
}

engine::PcmClip Synthesise(const SoundRecipe& recipe) {
  MixBuffer bus(recipe.channels, FrameCount(recipe), recipe.looping);
  recipe.render(bus);
  // Scaling comes after all layers are in, since the peak applies to their sum; gains inside an
  // effect therefore only set the balance between its layers.
  bus.Normalize(recipe.peak);
  return bus.ToClip();
}

}  // namespace art
