/*
 * Shows its own object and starts a routine that hides it later.
 */
#include "game/frontend/AvisoEmBreve.h"

#include "engine/core/GameObject.h"

namespace swarmfire {

void AvisoEmBreve::Mostrar() {
  gameObject().SetActive(true);
  if (esconder_) StopRoutine(esconder_);
  esconder_ = StartRoutine(Esconder());
}

engine::Routine AvisoEmBreve::Esconder() {
  co_await engine::Wait(tempoVisivel);
  // Cleared once the wait is over, so the next Mostrar does not stop a finished routine.
  esconder_ = 0;
  gameObject().SetActive(false);
}

}  // namespace swarmfire
