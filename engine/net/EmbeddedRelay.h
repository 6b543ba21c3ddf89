#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/Limits.h"
#include "engine/net/RelayServer.h"

namespace engine::net {

// The relay a game starts for itself when it is given no server: on loopback, in a thread
// of its own. If the port is already taken (another copy of the game runs one), this copy
// only connects to that one.
class EmbeddedRelay {
 public:
  // Starts serving on 127.0.0.1:port when the port is free.
  static std::unique_ptr<EmbeddedRelay> StartOrUseRunning(std::uint16_t port = kDefaultRelayPort);
  ~EmbeddedRelay();
  EmbeddedRelay(const EmbeddedRelay&) = delete;
  EmbeddedRelay& operator=(const EmbeddedRelay&) = delete;

  const std::string& Host() const { return host_; }
  std::uint16_t Port() const { return port_; }
  bool RunsHere() const { return thread_.joinable(); }  // false: another process serves

 private:
  EmbeddedRelay(std::uint16_t port) : port_(port) {}

  std::string host_ = "127.0.0.1";
  std::uint16_t port_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine::net
