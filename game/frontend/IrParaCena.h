#pragma once
// A scene button: loads its scene at once, without a progress display.
#include <string>

#include "engine/core/Component.h"

namespace swarmfire {

class IrParaCena : public engine::Component {
 public:
  std::string nomeCena;

  void CarregarCena();
};

}  // namespace swarmfire
