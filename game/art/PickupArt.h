#pragma once

#include <array>
#include <string_view>

#include "engine/render/Image.h"

// Pickup badges: a ring in the kind's colour round an icon that says what it gives.
namespace art {

// The seven pickup tags other than "BombPickUp", then the three kinds of bomb.
inline constexpr std::array<std::string_view, 10> kPickupKinds{"FireSpeed", "FireBall", "Granada", "life",    "ammo",
                                                               "Dina",      "shield",   "bomb",    "cluster", "raio"};

// Throws std::invalid_argument for a kind not in kPickupKinds. `daltonico` rings the badge in
// the colour-blind-safe set.
engine::Image DrawPickup(int size, std::string_view kind, bool daltonico = false);

}  // namespace art
