#pragma once

#include <atomic>
#include <cstdint>

namespace engine::net {

// Counters the relay thread writes and the metrics endpoint reads from another thread.
struct RelayStats {
  std::atomic<std::uint64_t> peers{0};
  std::atomic<std::uint64_t> rooms{0};
  std::atomic<std::uint64_t> messagesIn{0};
  std::atomic<std::uint64_t> messagesOut{0};
  std::atomic<std::uint64_t> bytesIn{0};
  std::atomic<std::uint64_t> bytesOut{0};
  std::atomic<std::uint64_t> refused{0};
  std::atomic<std::uint64_t> decodeErrors{0};
  std::atomic<std::uint64_t> junkDatagrams{0};
  std::atomic<std::uint64_t> handshakesDropped{0};
  std::atomic<std::uint64_t> transformsDropped{0};
};

}  // namespace engine::net
