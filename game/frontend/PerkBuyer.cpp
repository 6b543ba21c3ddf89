/*
 * Shows a perk's price and owned count from saved data, and sells one charge by rewriting that
 * count and the coin balance.
 */
#include "game/frontend/PerkBuyer.h"

#include "engine/ui/Label.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void PerkBuyer::CarregarUI() {
  if (txtPreco) {
    txtPreco->SetText(std::to_string(PrecoPerk) + " ZOvuri");
    txtPreco->color = Chaves::Moedas.Ler() < PrecoPerk ? corNaoTemDinheiro : corTemDinheiro;
  }
  if (txtQtdPerk) txtQtdPerk->SetText("Qtd: " + std::to_string(Chaves::Perk(nomePerk).Ler()));
}

void PerkBuyer::CliqueComprar() {
  const int moedas = Chaves::Moedas.Ler();
  // A balance equal to the price still buys: 1500 coins at 1500 leave 0.
  if (moedas < PrecoPerk) return;
  const Chaves::Int perk = Chaves::Perk(nomePerk);
  perk.Gravar(perk.Ler() + 1);
  Chaves::Moedas.Gravar(moedas - PrecoPerk);
}

}  // namespace swarmfire
