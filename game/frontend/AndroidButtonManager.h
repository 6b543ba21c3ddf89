#pragma once
// The device's back key (Escape, pad B), by what `telaParaIr` says it does in this scene:
//   "Menu"  — close the panels over the main menu, or with none open ask whether to quit;
//   "Pause" — pause the run (online: only show the pause panel, time runs on);
//   "Main"  — go back to the menu, leaving the multiplayer service first online.
// In a run it also pauses on the Pause key or pad Start (which resume a paused run too) and when
// the window loses focus.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class PlayerControl;

class AndroidButtonManager : public engine::Component {
 public:
  std::string telaParaIr;
  engine::Ref<engine::GameObject> TelaDesejaSair, telaPauseGame, telaMain, botaoSairJogo;
  std::vector<engine::Ref<engine::GameObject>> TelasQuePodemEstarPorCima;
  bool isOnlineScreen = false;
  /// The run's ship, whose automatic fire stops while paused.
  engine::Ref<PlayerControl> player;

  /// What the back key does here.
  void Voltar();
  /// Shows the pause panel and stops time, unless the run is over; online only shows the panel.
  void Pausar();
  /// Hides the pause panel and lets time run again.
  void Continuar();
  bool pausado() const;
  /// The quit button: ends the program.
  void QuitApp();

  void Update() override;
};

}  // namespace swarmfire
