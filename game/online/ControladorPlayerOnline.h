#pragma once
// The co-op ship's interface: the labels and panels the wave spawner and the portal drive on
// every peer. Input and the per-frame HUD come with the co-op ship.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace swarmfire {

class ControladorPlayerOnline : public engine::Component {
 public:
  engine::Label* txtHordaHUD = nullptr;
  engine::Label* txtCountdownHUD = nullptr;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay;
};

}  // namespace swarmfire
