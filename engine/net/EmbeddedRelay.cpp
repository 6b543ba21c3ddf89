/*
 * Binds a relay server on loopback and runs it on its own thread until the owning object is
 * destroyed.
 */
#include "engine/net/EmbeddedRelay.h"

#include <spdlog/spdlog.h>

namespace engine::net {

std::unique_ptr<EmbeddedRelay> EmbeddedRelay::StartOrUseRunning(std::uint16_t port) {
  std::unique_ptr<EmbeddedRelay> relay(new EmbeddedRelay(port));
  RelayConfig config;
  config.bindAddress = "127.0.0.1";
  config.port = port;
  config.maxRooms = 64;
  config.maxPeers = 64;
  auto server = std::make_shared<RelayServer>(config);
  if (!server->Bind()) {
    spdlog::info("net: port {} is taken; using the relay already running there", port);
    // thread_ has not been started, so RunsHere reports false and the destructor has nothing to
    // join.
    return relay;
  }
  relay->port_ = server->Port();
  // The server lives and dies on the relay thread, which alone services its ENet host.
  relay->thread_ = std::thread([server, stop = &relay->stop_]() mutable {
    server->Run(*stop);
    server.reset();
  });
  spdlog::info("net: started a relay in this process on 127.0.0.1:{}", relay->port_);
  return relay;
}

EmbeddedRelay::~EmbeddedRelay() {
  // Must be set before the join, which waits for Run to return. The thread holds a pointer to
  // stop_.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace engine::net
