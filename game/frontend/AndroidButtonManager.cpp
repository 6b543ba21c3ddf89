/*
 * Turns the back key, the pause key and loss of window focus into pausing, closing panels or
 * leaving the scene. Update reads the keys and calls Voltar, Pausar or Continuar, with telaParaIr
 * choosing the behaviour. Offline, the pause panel's active state doubles as the record of whether
 * the run is paused.
 */
#include "game/frontend/AndroidButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/arcade/PauseScript.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/IrParaCena.h"
#include "game/frontend/IrTelaConfig.h"

namespace swarmfire {

namespace {
void Ativar(const engine::Ref<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

bool AndroidButtonManager::pausado() const { return telaPauseGame && telaPauseGame->activeSelf(); }

void AndroidButtonManager::Pausar() {
  if (isOnlineScreen) {
    Ativar(telaPauseGame, true);
    return;
  }
  if (VelocidadeInimigos::GameOver) return;
  if (player) player->PauseDeAtirar();
  Ativar(telaPauseGame, true);
  PauseScript::PausarJogo();
}

void AndroidButtonManager::Continuar() {
  Ativar(telaPauseGame, false);
  PauseScript::DespausarJogo();
}

void AndroidButtonManager::QuitApp() { engine::System::Quit(); }

void AndroidButtonManager::Voltar() {
  if (telaParaIr == "Menu") {
    bool fechou = false;
    // Closes every open panel in one press, not just the topmost; the quit question appears only
    // if none was open.
    for (const auto& tela : TelasQuePodemEstarPorCima)
      if (tela && tela->activeSelf()) {
        tela->SetActive(false);
        fechou = true;
      }
    if (fechou) {
      Ativar(telaMain, true);
      if (auto* config = gameObject().world().FindObjectOfType<IrTelaConfig>()) config->CameraDeVoltaAoMenu();
    } else {
      Ativar(botaoSairJogo, true);
      Ativar(TelaDesejaSair, true);
    }
  } else if (telaParaIr == "Pause") {
    // Back never resumes: pressed on a paused run, it just pauses again.
    Pausar();
  } else if (telaParaIr == "Main") {
    if (isOnlineScreen) IrParaCena::Desconectar();
    // Undoes a pause before leaving, so the menu does not inherit it.
    PauseScript::DespausarJogo();
    gameObject().world().LoadScene("Main");
  }
}

// Checked every frame rather than every physics step: a key goes down in one frame, which may
// hold no physics step or two.
void AndroidButtonManager::Update() {
  auto& keys = engine::FocusNavigator::Of(gameObject().world());
  const bool pauseKey = keys.KeyDown(engine::Key::Pause);
  if (keys.KeyDown(engine::Key::Escape)) {
    Voltar();
    // Stops here so that one frame cannot handle both back and pause.
    return;
  }
  if (telaParaIr != "Pause") return;
  // Online the pause key falls through to Pausar, which shows the panel but never hides it.
  // Without focus Pausar runs every frame, so it must stay harmless to repeat.
  if (pauseKey && pausado() && !isOnlineScreen)
    Continuar();
  else if (pauseKey || !engine::Input::focused())
    Pausar();
}

}  // namespace swarmfire
