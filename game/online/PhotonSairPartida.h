#pragma once
// The match's exit button: resets the player's match properties, leaves the service and goes
// back to the menu.
#include <string>

#include "engine/core/Component.h"

namespace swarmfire {

class PhotonSairPartida : public engine::Component {
 public:
  /// A scene the game does not have means the menu ("Main", else the start-up scene).
  std::string SceneToGoTo;

  void SairDoJogo();

 private:
  void ResetarPropriedadesPlayer();
  void DesconectarServidor();
};

}  // namespace swarmfire
