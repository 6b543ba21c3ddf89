#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace art {

// One named sprite and how to draw it.
struct SpriteRecipe {
  std::string name;
  std::function<engine::Image()> draw;
};

// Every sprite of the game in a fixed order, at the size scenes use. Names:
// virus_<colour>, boss, boss_<frame>, miniboss, virus_protector, virus_portal, ship_skin_<id>, trail_<id>,
// bullet_<shot level>, fireball, grenade, muzzle_flash, pickup_<kind>, explosion_<frame>,
// lightning_<frame>, portal, shield_<frame>, life_shield, dynamite_glow, fire, spark, particle, wall_h, wall_v,
// wall_corner, arena_floor, obstacle (mini game), and the ui_ pieces.
const std::vector<SpriteRecipe>& SpriteRecipes();

}  // namespace art
