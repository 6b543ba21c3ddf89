#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace art {

// One named sprite, its size (known without drawing it) and how to draw it.
struct SpriteRecipe {
  std::string name;
  int width, height;
  std::function<engine::Image()> draw;
};

// The suffix of the colour-blind-safe version of a virus_<colour> or pickup_<kind> sprite.
inline constexpr std::string_view kDaltonico = "_cb";

// Every sprite of the game in a fixed order, at the size scenes use. Names:
// virus_<colour>[_cb], boss, boss_<frame>, miniboss, virus_protector, virus_portal, ship_skin_<id>, trail_<id>,
// bullet_<shot level>, fireball, grenade, muzzle_flash, pickup_<kind>[_cb], explosion_<frame>,
// lightning_<frame>, portal, shield_<frame>, life_shield, dynamite_glow, fire, spark, particle, wall_h, wall_v,
// wall_corner, arena_floor, obstacle (mini game), and the ui_ pieces.
const std::vector<SpriteRecipe>& SpriteRecipes();
// The recipe of that name; nullptr for an unknown name.
const SpriteRecipe* FindSpriteRecipe(std::string_view name);

}  // namespace art
