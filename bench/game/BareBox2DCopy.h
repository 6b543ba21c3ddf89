#pragma once
// The peer of the game's physics step: a plain b2World holding a copy of every body and fixture
// of another world (types, shapes, flags, filters, velocities), stepped with the same settings
// and no game code around it.
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

namespace bench {

class BareBox2DCopy {
 public:
  /// Replaces the copy with the bodies of `source` as they are now.
  void CopyFrom(const b2World& source);
  /// Notes the velocity, gravity scale and drag of every body of `source` as it is about to be
  /// stepped (the game steers its bodies that way every step, MovePosition included), after the
  /// steps noted before; cheap, so it can run inside the game's frame.
  void TakeVelocities(const b2World& source);
  int takenSteps() const { return static_cast<int>(taken_.size()); }
  /// Gives each copied body what its original was stepped with in the noted step `step`; bodies
  /// made since the copy are skipped (one made where a destroyed one was steers that twin until
  /// the next copy).
  void ApplyVelocities(int step);
  /// Forgets the noted steps.
  void ClearVelocities() { taken_.clear(); }
  /// One step like the game's; returns its wall time in microseconds.
  double Step();
  int bodyCount() const { return world_ ? world_->GetBodyCount() : 0; }

 private:
  struct Steering {
    const b2Body* original;
    b2Vec2 velocity;
    float angularVelocity, gravityScale, drag;
  };
  std::unique_ptr<b2World> world_;
  std::unordered_map<const b2Body*, b2Body*> twinOf_;
  std::vector<std::vector<Steering>> taken_;  // per step noted
};

}  // namespace bench
