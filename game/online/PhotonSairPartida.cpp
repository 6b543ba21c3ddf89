/*
 * Leaves an online match in a fixed order: the local player's properties are reset while the
 * client is still connected, then the connection is dropped, an ad is shown if there is one to
 * ask, and the scene changes last.
 */
#include "game/online/PhotonSairPartida.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/NetworkClient.h"
#include "game/frontend/GoogleInterstitialAd.h"
#include "game/online/MenuPrincipal.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

void PhotonSairPartida::SairDoJogo() {
  ResetarPropriedadesPlayer();
  DesconectarServidor();
  if (GoogleInterstitialAd* ad = GoogleInterstitialAd::Instance()) ad->ShowAd();
  if (engine::SceneRegistry::Find(SceneToGoTo)) gameObject().world().LoadScene(SceneToGoTo);
  else CarregarMenuPrincipal();
}

void PhotonSairPartida::ResetarPropriedadesPlayer() {
  // Without a session there is nothing to reset, and the exit carries on.
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!client) return;
  for (const engine::net::NetPlayer& jogador : client->Players())
    if (jogador.isLocal)
      client->SetPlayerProperties(jogador.actor, {{"isDead", std::int32_t{0}}, {"kills", std::int32_t{0}}});
}

void PhotonSairPartida::DesconectarServidor() { ServicoRede::Desconectar(); }

}  // namespace swarmfire
