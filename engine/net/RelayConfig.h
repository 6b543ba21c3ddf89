#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/Limits.h"

namespace engine::net {

// Settings of one relay instance; the relay program fills them from flags and its config file.
struct RelayConfig {
  std::string bindAddress = "127.0.0.1";
  std::uint16_t port = kDefaultRelayPort;  // 0 picks a free port
  std::size_t maxRooms = 1000;
  std::size_t maxPeers = 4000;         // ENet allows at most 4095
  std::size_t peersPerAddress = 64;    // several phones behind one NAT share an address
  std::uint32_t peerTimeoutMs = 10000; // silence after which a peer counts as gone
  std::uint32_t transformTickMs = 50;  // transforms go out once per tick, one batch per peer
  // A client that acknowledges nothing must not make the relay hoard for it: past either
  // bound of reliable data queued to it, it is disconnected.
  std::size_t maxQueuedBytes = 4 * 1024 * 1024;
  std::size_t maxQueuedMessages = 8192;  // a late joiner's room replay is at most ~2,100
  // Connection attempts not yet acknowledged by the client. Forged ones from many addresses
  // must leave slots for real players.
  std::size_t maxHalfOpen = 1024;
  std::size_t halfOpenPerAddress = 8;
  std::uint32_t logSummaryMs = 10000;  // drops a stranger can cause are summed up this often
};

}  // namespace engine::net
