#pragma once
// Templates of horde mode: the wave groups of portal viruses (the first six the easier ones,
// mini-bosses among the later ones), each laid out round its own position near the arena's
// edge, and the portal's explosion. Made once per process; components keep pointers to them.
#include <vector>

#include "engine/core/Prefab.h"

namespace swarmfire {

class HordaTemplates {
 public:
  static const HordaTemplates& Get();

  /// Index n is the wave spawner's group n.
  std::vector<engine::Prefab> waveModels;
  /// A mini-boss blowing up, and the portal destroyed.
  engine::Prefab miniBossBurst, portalExplosion;

 private:
  HordaTemplates();
};

}  // namespace swarmfire
