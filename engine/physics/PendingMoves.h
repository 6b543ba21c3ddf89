#pragma once
// The MovePosition calls waiting for the coming physics step: one slot per body in the
// simulation, in the physics world's order of bodies, so the passes around the step find each
// move beside its body's pose. Apart from the physics world, so a body queues its move inline.
#include <vector>

#include <box2d/b2_math.h>

namespace engine {

struct Chase;

struct PendingMove {
  b2Vec2 target;
  b2Vec2 velocity;  // the body's own, which the step borrows
  bool moving = false;  // a move waits for this step (the last call wins)
  bool pulled = false;  // gravity or drag is on: the step turns them off
  const Chase* chase = nullptr;  // moves the body each step no call to MovePosition did
};
using PendingMoves = std::vector<PendingMove>;

}  // namespace engine
