#pragma once
// The peer of the game's physics step: a plain b2World holding a copy of every body and fixture
// of another world (types, shapes, flags, filters, velocities), stepped with the same settings
// and no game code around it.
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

namespace bench {

class BareBox2DCopy {
 public:
  /// Replaces the copy with the bodies of `source` as they are now.
  void CopyFrom(const b2World& source);
  /// Gives each copied body the velocity its original has now (the game steers its bodies by
  /// velocity every step); originals gone since the copy are skipped.
  void FollowVelocities(const b2World& source);
  /// One step like the game's; returns its wall time in microseconds.
  double Step();
  int bodyCount() const { return world_ ? world_->GetBodyCount() : 0; }

 private:
  std::unique_ptr<b2World> world_;
  std::vector<std::pair<const b2Body*, b2Body*>> twins_;  // original, copy
};

}  // namespace bench
