#pragma once
// Asks for 60 frames a second: a window then sleeps out the rest of each frame.
#include "engine/core/Component.h"

namespace swarmfire {

class FPSBooster : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace swarmfire
