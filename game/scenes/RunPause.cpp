/*
 * Turns keys and focus loss into pause and resume, taking the panel's visibility as the paused
 * state instead of keeping a flag of its own.
 */
#include "game/scenes/RunPause.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/arcade/PauseScript.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/VelocidadeInimigos.h"

namespace swarmfire {

bool RunPause::paused() const { return telaPause && telaPause->activeSelf(); }

void RunPause::Pausar() {
  // Makes repeated requests harmless, such as one per frame while the window stays unfocused.
  if (VelocidadeInimigos::GameOver || paused()) return;
  if (player) player->PauseDeAtirar();
  if (telaPause) telaPause->SetActive(true);
  PauseScript::PausarJogo();
}

void RunPause::Continuar() {
  if (telaPause) telaPause->SetActive(false);
  PauseScript::DespausarJogo();
}

void RunPause::Update() {
  auto& keys = engine::FocusNavigator::Of(gameObject().world());
  if (keys.KeyDown(engine::Key::Pause) && paused()) {
    Continuar();
    // Without this return the same key press would reach the check below and pause again at once.
    return;
  }
  if (!engine::Input::focused() || keys.KeyDown(engine::Key::Pause) || keys.KeyDown(engine::Key::Escape)) Pausar();
}

}  // namespace swarmfire
