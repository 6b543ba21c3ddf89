/*
 * Leaves the online session, if the button is marked online, and then loads the named scene.
 */
#include "game/frontend/IrParaCena.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"

namespace swarmfire {

void IrParaCena::CarregarCena() {
  if (isOnline) Desconectar();
  gameObject().world().LoadScene(nomeCena);
}

void IrParaCena::Desconectar() {
  try {
    if (auto* session = engine::net::NetworkSession::Current()) session->client().Disconnect();
  } catch (const std::exception& e) {
    // The error stops here so that CarregarCena still goes on to load the scene.
    spdlog::debug("disconnect: {}", e.what());
  }
}

}  // namespace swarmfire
