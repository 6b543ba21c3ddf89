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
};

}  // namespace engine::net
