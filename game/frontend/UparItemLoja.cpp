/*
 * Sells levels of one saved property and keeps the item's price and bar in step with saved data.
 * CarregarPreco works out the price from the stored level and caches it in precoAtual, which
 * CliqueBotao charges, so it has to run before a tap; OnEnable sees to that. After a purchase the
 * other items are refreshed too, since the smaller balance can change their price colours.
 */
#include "game/frontend/UparItemLoja.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void UparItemLoja::OnEnable() {
  if (!emissor) emissor = gameObject().world().FindObjectOfType<SoundManager>();
  CarregarPreco();
  VerificarConquistas();
}

void UparItemLoja::CarregarPreco() {
  // A stored level of 2 gives a price of 250 and colours segments 0 and 1.
  const int nivel = Chaves::Int(itemParaUpar).Ler();
  precoAtual = Preco(nivel);
  // Segments are only ever coloured in: levels never fall.
  for (int i = 0; i < nivel && i < kNivelMaximo; ++i)
    if (imgsLevel[static_cast<std::size_t>(i)]) imgsLevel[static_cast<std::size_t>(i)]->color = corFillBarra;
  if (!txtPreco) return;
  if (nivel >= kNivelMaximo) {
    txtPreco->SetText("Max");
    txtPreco->color = corTemDinheiro;
    return;
  }
  txtPreco->SetText(std::to_string(precoAtual));
  txtPreco->color = Chaves::Moedas.Ler() < precoAtual ? corNaoTemDinheiro : corTemDinheiro;
}

void UparItemLoja::CliqueBotao() {
  const int moedas = Chaves::Moedas.Ler();
  if (moedas < precoAtual) return;
  const Chaves::Int chave(itemParaUpar);
  const int nivel = chave.Ler();
  // At level 5 precoAtual is still worked out, as 550, so the coin test alone would sell a sixth
  // level.
  if (nivel >= kNivelMaximo) {
    spdlog::debug("Esta no maximo");
    return;
  }
  if (emissor) emissor->PlaySound(ConfirmSound, 1);
  chave.Gravar(nivel + 1);
  Chaves::Moedas.Gravar(moedas - precoAtual);
  CarregarPreco();
  for (UparItemLoja* item : gameObject().world().FindObjectsOfType<UparItemLoja>()) item->CarregarPreco();
  VerificarConquistas();
}

void UparItemLoja::VerificarConquistas() {
  // The recharge level does not count towards the first achievement.
  if (Chaves::combo.Ler() > 0 || Chaves::speed.Ler() > 0 || Chaves::shot.Ler() > 0 || Chaves::ammo.Ler() > 0)
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_upgrades_rocks);
  // With no level above the maximum, the sum reaches 25 only when all five are at 5; the recharge
  // level does count here.
  if (Chaves::combo.Ler() + Chaves::speed.Ler() + Chaves::shot.Ler() + Chaves::ammo.Ler() +
          Chaves::carregamento.Ler() ==
      5 * kNivelMaximo) {
    spdlog::debug("Liberou todos");
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_buy_em_all);
  }
}

}  // namespace swarmfire
