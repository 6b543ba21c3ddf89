#pragma once
// The game's network session: one client and session for the whole run, the relay given with
// --server, or else one on this machine (started inside this process, with its /health, when
// no other copy runs one). Nothing touches the network until the game first reaches for it.
#include <memory>

#include "app/swarmfire/Options.h"
#include "engine/net/EmbeddedRelay.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"

class StatusServer;

namespace swarmfire {

class NetworkSetup {
 public:
  /// Where the relay's /health listens: beside the relay port, as the relay program's default.
  static constexpr std::uint16_t kHealthPort = 9350;

  /// Needs the world to exist: the session follows its scene loads.
  explicit NetworkSetup(const Options& options);
  ~NetworkSetup();

  /// Once per frame, before the world's frame.
  void Service() { session_->Service(); }

 private:
  void StartLocalRelay();

  engine::net::NetworkClient client_;
  std::unique_ptr<engine::net::NetworkSession> session_;
  std::unique_ptr<engine::net::EmbeddedRelay> relay_;
  std::unique_ptr<StatusServer> health_;
};

}  // namespace swarmfire
