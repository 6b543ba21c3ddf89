/*
 * Picks the Portuguese or the English share by device language; any language other than Portuguese
 * gets English.
 */
#include "game/frontend/ShareGameScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"

namespace swarmfire {

void ShareGameScript::Compartilhar() {
  if (engine::System::Language() == "Portuguese")
    share.SharePort(gameObject().world());
  else
    share.ShareIngl(gameObject().world());
}

}  // namespace swarmfire
