/*
 * A shop item is in use, ready to use or for sale. The label and the tap each work this out afresh
 * from the saved values, so neither depends on what was drawn before.
 */
#include "game/frontend/ItemCosmeticoLoja.h"

#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace swarmfire {

void ItemCosmeticoLoja::OnEnable() {
  lingua = engine::System::Language();
  CarregarCorPreco();
}

void ItemCosmeticoLoja::CarregarCorPreco() {
  const bool pt = lingua == "Portuguese";
  if (Atual().Ler() == Id()) {
    if (txtValor) txtValor->SetText(pt ? "Usando" : "Using");
    if (imgFundo) imgFundo->color = corUsando;
    if (txtValor) txtValor->color = corComDinheiro;
    return;
  }
  if (imgFundo) imgFundo->color = corNaoUsando;
  if (!txtValor) return;
  // A price of 0 counts as owned, so a free item can be selected without a purchase.
  if (Own().Ler() != 1 && Valor() != 0) {
    txtValor->SetText(std::to_string(Valor()) + " ZOvuri");
    txtValor->color = Chaves::Moedas.Ler() < Valor() ? corSemDinheiro : corComDinheiro;
  } else {
    txtValor->SetText(pt ? "Usar" : "Use");
    txtValor->color = corComDinheiro;
  }
}

void ItemCosmeticoLoja::CliqueBotao() {
  if (Own().Ler() != 1 && Valor() != 0) {
    const int moedas = Chaves::Moedas.Ler();
    if (moedas < Valor()) return;
    // With 300 coins, a price of 300 passes and leaves 0. Ownership and selection are saved before
    // CarregarTodos, so the redrawn labels see them.
    Chaves::Moedas.Gravar(moedas - Valor());
    Own().Gravar(1);
    Atual().Gravar(Id());
    CarregarTodos();
    Conquista(true);
    return;
  }
  Atual().Gravar(Id());
  CarregarTodos();
  Conquista(false);
}

}  // namespace swarmfire
