#pragma once
// What the ship's death sweep asks of the boss virus, which lives with the special modes: the
// arcade core reaches it through this, so it never depends on the modes.

namespace swarmfire {

class BossRemovivel {
 public:
  /// Removes the boss without reward.
  virtual void MorteBoss() = 0;

 protected:
  ~BossRemovivel() = default;
};

}  // namespace swarmfire
