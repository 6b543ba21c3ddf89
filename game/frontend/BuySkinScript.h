#pragma once
// A skin item of the shop: buys the skin when it is not owned and the balance allows, else selects it.
#include "game/frontend/ItemCosmeticoLoja.h"

namespace swarmfire {

class BuySkinScript : public ItemCosmeticoLoja {
 public:
  explicit BuySkinScript(int id = 0, int valor = 0) : idSkin(id), valorSkin(valor) {}

  int idSkin = 0;
  int valorSkin = 0;  // 0: free

 protected:
  int Id() const override { return idSkin; }
  int Valor() const override { return valorSkin; }
  const Chaves::Int& Atual() const override { return Chaves::skinAtual; }
  Chaves::Int Own() const override;
  void CarregarTodos() const override;
  void Conquista(bool comprou) const override;
};

}  // namespace swarmfire
