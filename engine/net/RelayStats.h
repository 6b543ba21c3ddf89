#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine::net {

// Why the relay turned a request down; the metrics label each count with its name.
enum class Refusal : std::uint8_t {
  NotInRoom,
  HostOnly,      // room properties, open flag, scenes, room objects
  OwnerOnly,     // removing another's object, writing another player's table other than by a raise
  UnknownTarget, // no such player, object or room slot
  OverLimit,     // a size bound, a full table or room
  Malformed,     // did not decode
  WrongChannel,  // or unreliable where ordered delivery is required
  kCount
};
const char* RefusalName(Refusal reason);

// Counters the relay thread writes and the metrics endpoint reads from another thread.
struct RelayStats {
  std::atomic<std::uint64_t> peers{0};
  std::atomic<std::uint64_t> rooms{0};
  std::atomic<std::uint64_t> messagesIn{0};
  std::atomic<std::uint64_t> messagesOut{0};
  std::atomic<std::uint64_t> bytesIn{0};
  std::atomic<std::uint64_t> bytesOut{0};
  std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(Refusal::kCount)> refused{};
  std::atomic<std::uint64_t> joinFailures{0};
  std::atomic<std::uint64_t> junkDatagrams{0};
  std::atomic<std::uint64_t> handshakesDropped{0};  // half-open too long
  std::atomic<std::uint64_t> handshakesRefused{0};  // over the half-open caps
  std::atomic<std::uint64_t> transformsDropped{0};
  std::atomic<std::uint64_t> peersDropped{0};       // disconnected for a full send queue or an oversized message

  void Refused(Refusal reason) { refused[static_cast<std::size_t>(reason)].fetch_add(1, std::memory_order_relaxed); }
  std::uint64_t RefusedTotal() const;
};

}  // namespace engine::net
