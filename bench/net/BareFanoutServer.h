#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <enet/enet.h>

// The reference the relay is measured against: plain ENet that forwards every packet, as
// is, to the other peers of its group (peers grouped by connection order), with no
// decoding, rules or state.
class BareFanoutServer {
 public:
  explicit BareFanoutServer(std::size_t groupSize);
  ~BareFanoutServer();
  bool Bind();
  std::uint16_t Port() const { return port_; }
  void Run(const std::atomic<bool>& stop);

 private:
  std::size_t groupSize_;
  ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  std::vector<std::vector<ENetPeer*>> groups_;
};
