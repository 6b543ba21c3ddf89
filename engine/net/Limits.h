#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::net {

// Bounds shared by the codec and the relay. They keep every message, and the full room
// state sent to a joining player, well inside one ENet packet.
inline constexpr std::uint32_t kProtocolVersion = 2;
// Where the relay listens unless told otherwise, and where the game looks for its own.
inline constexpr std::uint16_t kDefaultRelayPort = 7350;
inline constexpr std::size_t kMaxPacketBytes = 64 * 1024;
inline constexpr std::size_t kMaxWaitingDataBytes = 256 * 1024;
inline constexpr std::size_t kMaxNameBytes = 64;        // room names, nicknames
inline constexpr std::size_t kMaxKeyBytes = 32;         // property keys
inline constexpr std::size_t kMaxStringValueBytes = 64; // string property values and arguments
inline constexpr std::size_t kMaxTableEntries = 16;     // per message and per stored table
inline constexpr std::size_t kMaxRpcNameBytes = 48;
inline constexpr std::size_t kMaxRpcArgs = 8;
inline constexpr std::size_t kMaxPathBytes = 64;
// 48 entries of the largest ids encode to about 1,200 bytes: one datagram under ENet's MTU,
// so a batch is never split into fragments, which ENet would send reliably.
inline constexpr std::size_t kMaxTransformsPerBatch = 48;
inline constexpr std::size_t kMaxPlayersPerRoom = 16;
inline constexpr std::size_t kMaxObjectsPerRoom = 2048;
inline constexpr std::size_t kMaxMessageText = 128;     // reasons and failure messages

// ENet channels: everything ordered goes on the reliable one, transforms on the other.
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kTransformChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

}  // namespace engine::net
