#include "game/art/SoundRecipes.h"

#include <string_view>

#include "game/art/MusicLoops.h"
#include "game/art/SoundEffects.h"

namespace art {
namespace {

using engine::MixBuffer;

constexpr std::string_view kMusicFamilies[] = {"menu", "classic", "extreme", "boss", "horde", "online", "minigame"};

std::vector<SoundRecipe> MakeRecipes() {
  std::vector<SoundRecipe> r;
  const auto effect = [&r](std::string name, float seconds, void (*render)(MixBuffer&)) {
    r.push_back({std::move(name), seconds, 1, false, render});
  };
  effect("shot", 0.12f, sfx::Shot);
  effect("shot_fireball", 0.35f, sfx::FireBallShot);
  effect("kill", 0.25f, sfx::Kill);
  effect("hit", 0.08f, sfx::Hit);
  effect("explosion", 0.9f, sfx::Explosion);
  effect("explosion_big", 1.6f, sfx::BigExplosion);
  effect("bleep", 0.25f, sfx::Bleep);
  effect("alarm", 1.0f, sfx::Alarm);
  effect("pickup", 0.3f, sfx::Pickup);
  effect("pickup_life", 0.55f, sfx::LifePickup);
  effect("pickup_shield", 0.5f, sfx::ShieldPickup);
  effect("fire", 0.6f, sfx::FireBoost);
  effect("coin", 0.35f, sfx::Coin);
  effect("jump", 0.25f, sfx::Jump);
  effect("click", 0.04f, sfx::Click);
  effect("combo", 0.4f, sfx::Combo);
  effect("game_over", 1.5f, sfx::GameOver);
  effect("victory", 1.2f, sfx::Victory);
  for (std::string_view family : kMusicFamilies) {
    const Song& song = music::SongFor(family);
    r.push_back({"music_" + std::string(family), music::LoopSeconds(song), 2, true,
                 [&song](MixBuffer& bus) { music::Render(song, bus); }});
  }
  return r;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
  static const std::vector<SoundRecipe> recipes = MakeRecipes();
  return recipes;
}

}  // namespace art
