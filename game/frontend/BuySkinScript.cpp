#include "game/frontend/BuySkinScript.h"

#include "engine/core/World.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"

namespace swarmfire {

Chaves::Int BuySkinScript::Own() const { return Chaves::Own(idSkin); }

void BuySkinScript::CarregarTodos() const {
  for (BuySkinScript* item : gameObject().world().FindObjectsOfType<BuySkinScript>()) item->CarregarCorPreco();
}

// Selecting the default skin is no achievement; buying one always is.
void BuySkinScript::Conquista(bool comprou) const {
  if (comprou || idSkin > 0) PlayGamesScript::LiberarConquista(GPGSIds::achievement_buy_a_skin);
}

}  // namespace swarmfire
