#pragma once
// Templates of the single-player arena: virus clusters, bullets per shot level and the small
// effects they leave. Made once per process; components keep pointers to them.
#include <vector>

#include "engine/core/Prefab.h"

namespace swarmfire {

class ArenaTemplates {
 public:
  static const ArenaTemplates& Get();

  /// Sparks where a bullet bursts on a wall.
  engine::Prefab wallHit;
  /// A virus killed by a bullet, by an explosion, and swept away at the end of a run.
  engine::Prefab killBurst, blastBurst, smoke;
  /// Entry n is fired at shot level n.
  std::vector<engine::Prefab> bullets;
  /// Clusters of different sizes and shapes whose viruses are released one by one.
  std::vector<engine::Prefab> clusters;

 private:
  ArenaTemplates();
};

/// World units from the arena's centre to the inside of its side and top walls.
inline constexpr float kArenaHalfWidth = 12.0f;
inline constexpr float kArenaHalfHeight = 6.6f;

}  // namespace swarmfire
