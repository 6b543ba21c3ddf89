/*
 * Shows the help while its saved key is missing; the key's existence counts, not its value.
 */
#include "game/frontend/TutoConfig.h"

#include "engine/core/GameObject.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void TutoConfig::Start() {
  if (telaTuto) telaTuto->SetActive(!Chaves::ViuTutoConfig.Existe());
}

void TutoConfig::ApertouOk() { Chaves::ViuTutoConfig.Gravar(1); }

}  // namespace swarmfire
