#pragma once
// The match's exit button: resets the player's match properties, leaves the service and goes
// back to the menu.
#include <string>

#include "engine/core/Component.h"

namespace swarmfire {

class PhotonSairPartida : public engine::Component {
 public:
  /// Empty: the menu ("Main", or the start-up scene while the game has no "Main").
  std::string SceneToGoTo;

  void SairDoJogo();

 private:
  void ResetarPropriedadesPlayer();
  void DesconectarServidor();
};

}  // namespace swarmfire
