#pragma once
// The hint badge on the upgrade tab: shown while nothing is upgraded and the first level is
// affordable, checked each time its object is activated.
#include "engine/core/Component.h"

namespace swarmfire {

class VerificarDisponibilidade : public engine::Component {
 public:
  engine::GameObject* notificacao = nullptr;

  void OnEnable() override;
};

}  // namespace swarmfire
