#pragma once
// A gentle size pulse, in step with every other pulsing object (it follows game time).
#include "engine/core/Component.h"

namespace swarmfire {

class AlteradorDeTamanho : public engine::Component {
 public:
  float baseSize = 1;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
