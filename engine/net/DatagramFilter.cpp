#include "engine/net/DatagramFilter.h"

#include <enet/enet.h>

namespace engine::net {
namespace {

constexpr std::size_t kCommandHeaderBytes = 4;
constexpr std::size_t kConnectCommandBytes = sizeof(ENetProtocolConnect);

}  // namespace

bool DatagramFilter::Accept(const std::uint8_t* data, std::size_t size, const std::function<bool(std::uint16_t)>& senderHoldsSlot) {
  if (size < 2) return false;
  const std::uint16_t field = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
  if (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return false;
  const std::size_t headerBytes = (field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  if (size < headerBytes + kCommandHeaderBytes) return false;
  const std::uint8_t command = data[headerBytes] & ENET_PROTOCOL_COMMAND_MASK;
  if (command == ENET_PROTOCOL_COMMAND_NONE || command >= ENET_PROTOCOL_COMMAND_COUNT) return false;
  const std::uint16_t peerId = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID)
    return command == ENET_PROTOCOL_COMMAND_CONNECT && size >= headerBytes + kConnectCommandBytes;
  return senderHoldsSlot(peerId);
}

}  // namespace engine::net
