#pragma once
// Keeps a child upright (a label or an effect on the ship) while its parent turns.
#include "engine/core/Component.h"

namespace swarmfire {

class KeepRotation : public engine::Component {
 public:
  float rotation = 0;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace swarmfire
