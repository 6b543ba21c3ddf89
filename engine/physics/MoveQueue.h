#pragma once
// The MovePosition calls waiting for the coming physics step, one per body (the last call wins).
// Owned by the physics world and apart from it, so a body queues its move inline.
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

class b2Body;

namespace engine {

class Rigidbody2D;

struct MoveQueue {
  // Each move carries what the step needs of its component, so the step never reads it.
  struct Move {
    Rigidbody2D* rigidbody;
    b2Body* body;
    b2Vec2 target;
    b2Vec2 velocity;  // the body's own, which the step borrows
    uint32_t trackIndex;  // where the body was tracked when it last joined (checked before use)
    bool pulled;  // gravity or drag is on: the step turns them off
  };
  std::vector<Move> moves;
  // Counts the steps that used up the moves: a body's move slot is good only in its own round.
  uint32_t round = 0;
};

}  // namespace engine
