#pragma once
// Decoration: turns a ship's picture nose-up while it climbs and nose-down while it falls.
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmfire {

class NoseTilt : public engine::Component {
 public:
  const engine::Rigidbody2D* body = nullptr;
  float level = 0;  // the picture's rotation at rest, degrees

  void LateUpdate() override;
};

}  // namespace swarmfire
