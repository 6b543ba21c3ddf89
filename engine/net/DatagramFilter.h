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
  // True when an accepted datagram carries a fragment of a reliable packet over maxBytes.
  // ENet would drop such fragments unacknowledged, and the sender would stall until time-out.
  static bool CarriesOversizedPacket(const std::uint8_t* data, std::size_t size, std::size_t maxBytes);
};

}  // namespace engine::net
