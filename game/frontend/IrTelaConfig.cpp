/*
 * Swaps two menu panels: the camera flag changes and the old panel hides at once, and the new
 * panel appears after a wait.
 */
#include "game/frontend/IrTelaConfig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace swarmfire {

void IrTelaConfig::IrParaConfig() {
  if (animacaoCamera) animacaoCamera->SetBool("Config", true);
  StartRoutine(Trocar(TelaMenu, TelaConfig));
}

void IrTelaConfig::VoltarParaMenu() {
  if (animacaoCamera) animacaoCamera->SetBool("Config", false);
  StartRoutine(Trocar(TelaConfig, TelaMenu));
}

void IrTelaConfig::CameraDeVoltaAoMenu() {
  if (animacaoCamera) animacaoCamera->SetBool("Config", false);
}

// The references are taken by value because the routine outlives its caller, and the second is
// tested only after the wait.
engine::Routine IrTelaConfig::Trocar(engine::Ref<engine::GameObject> de, engine::Ref<engine::GameObject> para) {
  if (de) de->SetActive(false);
  co_await engine::Wait(1);
  if (para) para->SetActive(true);
}

}  // namespace swarmfire
