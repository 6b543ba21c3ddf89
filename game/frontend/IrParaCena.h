#pragma once
// A scene button: loads its scene at once, without a progress display, leaving the multiplayer
// service first when it is pressed in an online scene.
#include <string>

#include "engine/core/Component.h"

namespace swarmfire {

class IrParaCena : public engine::Component {
 public:
  std::string nomeCena;
  bool isOnline = false;

  void CarregarCena();
  /// Disconnects from the multiplayer service, if connected; its errors are swallowed.
  static void Desconectar();
};

}  // namespace swarmfire
