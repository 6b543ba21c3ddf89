#pragma once
// A protector the boss fires: one push along its facing when it appears, then free flight.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmfire {

class VirusProtetor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> posicaoPlayer;
  engine::Rigidbody2D* rb = nullptr;
  float ForcaSpawn = 300;

  void Start() override;
};

}  // namespace swarmfire
