#pragma once
// Moves an obstacle left; once the mini game is over its walls let the ship fall through.
#include "engine/core/Component.h"

namespace swarmfire {

class ObstaculoManager : public engine::Component {
 public:
  float veloMovimento = 8;  // units per second

  void Update() override;

 private:
  bool passavel_ = false;
};

}  // namespace swarmfire
