/*
 * Connects the game's online layer to a relay, either the one named in the options or a local one.
 * The constructor only registers the address and a callback; the callback starts the local relay
 * when it is invoked, and does nothing for a named server.
 */
#include "app/swarmfire/NetworkSetup.h"

#include <spdlog/spdlog.h>

#include "StatusServer.h"
#include "engine/net/Limits.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

NetworkSetup::NetworkSetup(const Options& options)
    : session_(std::make_unique<engine::net::NetworkSession>(client_)) {
  std::string host = "127.0.0.1";
  std::uint16_t port = engine::net::kDefaultRelayPort;
  const bool local = options.server.empty();
  if (!local) ParseServer(options.server, &host, &port);
  const std::string probe =
      options.probe.empty() ? "http://" + host + ":" + std::to_string(kHealthPort) + "/health" : options.probe;
  // The callback holds this, so the destructor must replace it.
  ServicoRede::Configurar(host, port, probe, [this, local] {
    if (local) StartLocalRelay();
  });
}

NetworkSetup::~NetworkSetup() {
  client_.Disconnect();
  // Registers defaults with a null callback, so the one holding this object is no longer in place.
  ServicoRede::Configurar("127.0.0.1", engine::net::kDefaultRelayPort, "", nullptr);
}

void NetworkSetup::StartLocalRelay() {
  relay_ = engine::net::EmbeddedRelay::StartOrUseRunning();
  // A relay running elsewhere is simply used, without serving a second /health.
  if (!relay_->RunsHere()) return;
  // The relay lives as long as this process does: its /health has nothing else to watch.
  health_ = std::make_unique<StatusServer>(std::map<std::string, StatusServer::Handler>{
      {"/health", [] { return StatusServer::Page{200, "swarmfire_relay_up 1\n"}; }}});
  std::string error;
  if (!health_->Start("127.0.0.1:" + std::to_string(kHealthPort), error)) {
    spdlog::info("online: the local relay's /health is not served: {}", error);
    // The relay keeps running without its health page.
    health_.reset();
  }
}

}  // namespace swarmfire
