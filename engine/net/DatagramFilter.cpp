/*
 * Reads ENet's datagram header and commands straight from the bytes, without building ENet's own
 * structures. Accept judges a datagram by its first command and its peer id, while
 * CarriesOversizedPacket walks through the commands one after another and is meant for datagrams
 * that Accept let through.
 */
#include "engine/net/DatagramFilter.h"

#include <cstddef>
#include <optional>

#include <enet/enet.h>

namespace engine::net {
namespace {

constexpr std::size_t kCommandHeaderBytes = 4;
constexpr std::size_t kConnectCommandBytes = sizeof(ENetProtocolConnect);

// The two bytes of peer id and flags are followed by two more when the sent-time flag is set.
// Needs at least two bytes of data.
std::size_t HeaderBytes(const std::uint8_t* data) {
  const std::uint16_t field = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
  return (field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
}

// Puts together a big-endian number of up to four bytes: 04 B0 gives 1200.
std::uint32_t Read(const std::uint8_t* at, std::size_t bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes; ++i) v = (v << 8) | at[i];
  return v;
}

// Where a command's payload length sits, for the commands that carry one.
std::optional<std::size_t> DataLengthOffset(std::uint8_t command) {
  switch (command) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return offsetof(ENetProtocolSendReliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return offsetof(ENetProtocolSendUnreliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return offsetof(ENetProtocolSendUnsequenced, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return offsetof(ENetProtocolSendFragment, dataLength);
    default: return std::nullopt;
  }
}

}  // namespace

bool DatagramFilter::Accept(const std::uint8_t* data, std::size_t size, const std::function<bool(std::uint16_t)>& senderHoldsSlot) {
  if (size < 2) return false;
  const std::uint16_t field = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
  if (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return false;
  const std::size_t headerBytes = (field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  if (size < headerBytes + kCommandHeaderBytes) return false;
  const std::uint8_t command = data[headerBytes] & ENET_PROTOCOL_COMMAND_MASK;
  if (command == ENET_PROTOCOL_COMMAND_NONE || command >= ENET_PROTOCOL_COMMAND_COUNT) return false;
  // The flag and session bits share these 16 bits with the peer id and must be cleared before it
  // is compared.
  const std::uint16_t peerId = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID)
    return command == ENET_PROTOCOL_COMMAND_CONNECT && size >= headerBytes + kConnectCommandBytes;
  return senderHoldsSlot(peerId);
}

bool DatagramFilter::CarriesOversizedPacket(const std::uint8_t* data, std::size_t size, std::size_t maxBytes) {
  if (size < 2) return false;
  std::size_t offset = HeaderBytes(data);
  while (offset + kCommandHeaderBytes <= size) {
    const std::uint8_t command = data[offset] & ENET_PROTOCOL_COMMAND_MASK;
    if (command == ENET_PROTOCOL_COMMAND_NONE || command >= ENET_PROTOCOL_COMMAND_COUNT) return false;
    const std::size_t commandBytes = enet_protocol_command_size(command);
    // Ensures that the fixed part of the command is present, which the reads at field offsets
    // below rely on.
    if (offset + commandBytes > size) return false;
    const std::uint8_t* at = data + offset;
    // totalLength is the size of the whole packet, so a single fragment is enough to tell.
    if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT && Read(at + offsetof(ENetProtocolSendFragment, totalLength), 4) > maxBytes)
      return true;
    offset += commandBytes;
    // The payload follows its command and must be skipped to reach the next one. A length beyond
    // the datagram just ends the loop.
    if (const auto length = DataLengthOffset(command)) offset += Read(at + *length, 2);
  }
  return false;
}

}  // namespace engine::net
