#pragma once
// Stands in for the online ships until the match modes exist: the owner's copy publishes the
// player's match properties when the ship is created, as the real ships do.
#include "engine/core/Component.h"

namespace swarmfire {

class NaveOnlineProvisoria : public engine::Component {
 public:
  void Start() override;
};

}  // namespace swarmfire
