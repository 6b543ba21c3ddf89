/*
 * Sets a hint badge on each activation from the five saved levels and the coins.
 */
#include "game/frontend/VerificarDisponibilidade.h"

#include "engine/core/GameObject.h"
#include "game/frontend/UparItemLoja.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void VerificarDisponibilidade::OnEnable() {
  if (!notificacao) return;
  const bool nadaUpado = Chaves::speed.Ler() == 0 && Chaves::carregamento.Ler() == 0 && Chaves::ammo.Ler() == 0 &&
                         Chaves::shot.Ler() == 0 && Chaves::combo.Ler() == 0;
  // The shop's own formula gives 50 for level 0, so 50 coins show it and 49 do not.
  notificacao->SetActive(nadaUpado && Chaves::Moedas.Ler() >= UparItemLoja::Preco(0));
}

}  // namespace swarmfire
