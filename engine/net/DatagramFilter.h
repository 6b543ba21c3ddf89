#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::net {

// Checks a raw UDP datagram against the shape of ENet's protocol before ENet parses it:
// a known command, no compression (never enabled here), a connect request only to an
// unassigned slot and at its full size, anything else only to a slot the sender holds.
class DatagramFilter {
 public:
  static bool Accept(const std::uint8_t* data, std::size_t size, const std::function<bool(std::uint16_t)>& senderHoldsSlot);
};

}  // namespace engine::net
