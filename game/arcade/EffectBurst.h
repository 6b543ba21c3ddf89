#pragma once
// A one-off effect: bursts its particles when it starts and, with a lifetime, removes itself.
#include "engine/core/Component.h"

namespace swarmfire {

class EffectBurst : public engine::Component {
 public:
  int particles = 12;
  /// Seconds until the effect removes itself; 0 leaves that to whoever spawned it.
  float lifetime = 0;

  void Start() override;
};

}  // namespace swarmfire
