/*
 * Publishes the stored skin, trail and name, with zeroed counters, as the local player's
 * properties, from the owner's copy of the ship only. The scoreboard needs "nomePlayer" and
 * "kills" from here before it can draw a row.
 */
#include "game/online/NaveOnlineProvisoria.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkView.h"
#include "game/online/ServicoRede.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void NaveOnlineProvisoria::Start() {
  engine::net::NetworkView* view = engine::net::NetworkView::Of(gameObject());
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  // Without the ownership test, copies of other players' ships would also write to the local
  // player here and reset the counters.
  if (!view || !view->IsMine() || !client || !client->LocalPlayer()) return;
  const std::string nome = Chaves::name.Ler();
  client->SetPlayerProperties(client->LocalPlayer()->actor,
                              {{"idSkin", Chaves::skinAtual.Ler()},
                               {"idTrail", Chaves::trailAtual.Ler()},
                               {"nomePlayer", nome.empty() ? std::string("DadereVeruz") : nome},
                               {"kills", std::int32_t{0}},
                               {"PlayerKills", std::int32_t{0}},
                               {"isDead", std::int32_t{0}}});
}

}  // namespace swarmfire
