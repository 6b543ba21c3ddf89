#pragma once
// The autopilot of demos, soak runs and benchmarks: closes the tutorial, keeps firing, turns to
// shoot the nearest virus and flies away from those that come close.
#include "engine/core/Component.h"

namespace swarmfire {

class PilotoAutomatico : public engine::Component {
 public:
  /// Closer than this, viruses are fled from instead of aimed at.
  float distanciaFuga = 3.5f;

  void Update() override;
};

}  // namespace swarmfire
