/*
 * On the owner's copy, picks a random spawn point from the live GameSetup and instantiates through
 * the network session the ship prefab that matches the room's mode. The result is kept in myPlayer
 * for "Wave" or myPlayerArena for "Arena"; other modes spawn nothing.
 */
#include "game/online/PhotonPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkView.h"
#include "game/online/GameSetup.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

void PhotonPlayer::Start() {
  PV = engine::net::NetworkView::Of(gameObject());
  GameSetup* setup = GameSetup::GS;
  const int pontos = setup ? static_cast<int>(setup->spawnPoints.size()) : 0;
  const int a = engine::Random::Range(0, pontos);
  // The order of these tests matters: without a GameSetup pontos is 0, so the chain ends before
  // setup is dereferenced or indexed.
  if (!PV || !PV->IsMine() || pontos == 0 || !setup->spawnPoints[static_cast<size_t>(a)]) return;
  engine::net::NetworkSession* session = ServicoRede::Sessao();
  const engine::Transform& ponto = setup->spawnPoints[static_cast<size_t>(a)]->transform();
  const std::string modo = ServicoRede::ModoDeJogo();
  if (modo == "Wave") {
    if (auto* nave = session->Instantiate("PhotonPrefabs/PhotonPlayer", ponto.position(), ponto.rotation()))
      myPlayer = engine::Ref<engine::GameObject>(nave);
  } else if (modo == "Arena") {
    if (auto* nave = session->Instantiate("PhotonPrefabs/PhotonPlayerArena", ponto.position(), ponto.rotation()))
      myPlayerArena = engine::Ref<engine::GameObject>(nave);
  }
}

}  // namespace swarmfire
