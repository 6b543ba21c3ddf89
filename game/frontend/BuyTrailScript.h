#pragma once
// A trail item of the shop: buys the trail when it is not owned and the balance allows, else selects it.
#include "game/frontend/ItemCosmeticoLoja.h"

namespace swarmfire {

class BuyTrailScript : public ItemCosmeticoLoja {
 public:
  explicit BuyTrailScript(int id = 0, int valor = 0) : idTrail(id), valorTrail(valor) {}

  int idTrail = 0;
  int valorTrail = 0;  // 0: free

 protected:
  int Id() const override { return idTrail; }
  int Valor() const override { return valorTrail; }
  const Chaves::Int& Atual() const override { return Chaves::trailAtual; }
  Chaves::Int Own() const override;
  void CarregarTodos() const override;
  void Conquista(bool comprou) const override;
};

}  // namespace swarmfire
