#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <enet/enet.h>

#include "engine/net/RelayConfig.h"
#include "engine/net/RelayCore.h"
#include "engine/net/RelayOutbox.h"
#include "engine/net/RelayStats.h"

namespace engine::net {

// The relay on an ENet host. One thread owns it: Bind, then Poll (or Run) and Shutdown
// from that same thread; Stats may be read from any thread.
class RelayServer : private RelayOutbox {
 public:
  explicit RelayServer(RelayConfig config);
  ~RelayServer() override;
  RelayServer(const RelayServer&) = delete;
  RelayServer& operator=(const RelayServer&) = delete;

  // Opens the UDP socket; false (and logged) when the address is unusable or taken.
  bool Bind();
  std::uint16_t Port() const { return port_; }

  // Serves until stop becomes true, then disconnects every peer.
  void Run(const std::atomic<bool>& stop);
  // One round: waits up to timeoutMs for traffic, handles all that arrived, sends the replies.
  void Poll(std::uint32_t timeoutMs);
  // Tells every peer goodbye and waits up to graceMs for them to acknowledge.
  void Shutdown(std::uint32_t graceMs);

  const RelayStats& Stats() const { return stats_; }

 private:
  struct Handshake {
    std::size_t slot;
    std::uint32_t connectId;
    std::uint32_t start;
    std::uint32_t address;
  };

  void Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable) override;
  void HandleEvent(const ENetEvent& event);
  void HandleReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel);
  bool AdmitConnect(std::uint32_t address);
  void DropStaleHandshakes();
  void MarkQueued(ENetPeer* peer);
  void DropOverloadedPeers();
  void Drop(ENetPeer* peer, const std::string& why);
  void LogSummary(std::uint32_t now);
  static int Intercept(ENetHost* host, ENetEvent* event);

  RelayConfig config_;
  RelayStats stats_;
  RelayCore core_;
  ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  PeerId nextPeerId_ = 1;
  std::unordered_map<PeerId, ENetPeer*> peers_;
  std::vector<Handshake> handshakes_;  // slots waiting for the client's acknowledgement
  std::vector<bool> slotTracked_;      // per slot: in handshakes_
  std::unordered_map<std::uint32_t, std::size_t> halfOpenByAddress_;
  std::size_t halfOpen_ = 0;           // handshakes_ plus requests let through since the last scan
  bool connectSeen_ = false;
  std::vector<ENetPeer*> queued_;      // sent reliable data since the last queue check
  std::vector<bool> queuedMark_;       // per slot: in queued_
  std::vector<ENetPeer*> oversized_;   // sent a packet over the size bound
  std::uint32_t lastTransformTick_ = 0;
  std::uint32_t lastSummary_ = 0;
  std::vector<std::uint64_t> summarized_;  // the counters at the last summary
};

}  // namespace engine::net
