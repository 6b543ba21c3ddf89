#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::net {

// Checks a raw UDP datagram against the shape of ENet's protocol before ENet parses it:
// a known command, a peer slot that exists, no compression (never enabled here), and a
// connect request only from an unassigned slot, at its full size.
class DatagramFilter {
 public:
  static bool Accept(const std::uint8_t* data, std::size_t size, std::size_t peerCount);
};

}  // namespace engine::net
