/*
 * Hides a target and shows it again after a pause, checking the reference a second time because
 * the object may be destroyed during the wait.
 */
#include "game/arcade/RespawnerLab.h"

#include "engine/core/GameObject.h"

namespace swarmfire {

engine::Routine RespawnerLab::ReativarObjeto(engine::Ref<engine::GameObject> objeto) {
  if (objeto) objeto->SetActive(false);
  co_await engine::Wait(3);
  if (objeto) objeto->SetActive(true);
}

}  // namespace swarmfire
