#pragma once
// Templates of the ship's specials and the pickups: the ten pickups in the spawner's index
// order (drifting in a run, orbiting targets in training), the grenade, the fire trail, the
// fireball and the explosions. Made once per process; components keep pointers to them.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"

namespace swarmfire {

class PowerUpTemplates {
 public:
  static const PowerUpTemplates& Get();

  /// Art kind (pickup sprite name) at each spawner index: the seven plain kinds and three bombs.
  static constexpr std::array<std::string_view, 10> kKinds{"ammo",      "Granada", "FireBall", "Dina",   "FireSpeed",
                                                           "bomb",      "life",    "shield",   "cluster", "raio"};

  /// Index n is the spawner's template n.
  std::vector<engine::Prefab> pickups;
  /// The same kinds as training targets: they orbit, and their bombs report nothing.
  std::vector<engine::Prefab> targets;
  engine::Prefab grenade, fire, fireBall;
  engine::Prefab grenadeBlast, dynamiteBlast, bombBlast, clusterBlast, lightningStrike;

 private:
  PowerUpTemplates();
};

}  // namespace swarmfire
