#include "engine/net/RelayServer.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/net/Codec.h"
#include "engine/net/DatagramFilter.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/Limits.h"

namespace engine::net {
namespace {

// ENet first retransmits a connect reply after its default round-trip time (500 ms). A slot
// still waiting for the client's acknowledgement just before then is dropped instead: the
// relay answers each connect datagram at most once, with fewer bytes than it received, so a
// forged source address cannot be used to multiply traffic. A real client simply retries.
constexpr std::uint32_t kHandshakeLimitMs = 400;
constexpr int kMaxEventsPerPoll = 8192;
constexpr std::uint32_t kLoggedMalformed = 20;  // per peer; the metrics count them all

// Milliseconds from then to now on ENet's wrapping 32-bit clock.
std::uint32_t TimeSince(std::uint32_t then, std::uint32_t now) { return now - then; }

PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

}  // namespace

RelayServer::RelayServer(RelayConfig config)
    : config_(std::move(config)), core_(config_.maxRooms, *this, stats_, enet_time_get() + 1) {
  EnetLibrary::Acquire();
}

RelayServer::~RelayServer() {
  if (host_) enet_host_destroy(host_);
  EnetLibrary::Release();
}

bool RelayServer::Bind() {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, config_.bindAddress.c_str()) != 0) {
    spdlog::error("relay: bad bind address '{}'", config_.bindAddress);
    return false;
  }
  address.port = config_.port;
  const std::size_t peers = std::min<std::size_t>(config_.maxPeers, ENET_PROTOCOL_MAXIMUM_PEER_ID);
  host_ = enet_host_create(&address, peers, kChannelCount, 0, 0);
  if (!host_) {
    spdlog::error("relay: cannot bind {}:{}", config_.bindAddress, config_.port);
    return false;
  }
  host_->maximumPacketSize = kMaxPacketBytes;
  host_->maximumWaitingData = kMaxWaitingDataBytes;
  host_->duplicatePeers = std::max<std::size_t>(1, config_.peersPerAddress);
  host_->intercept = &RelayServer::Intercept;
  // Room for bursts (a thousand clients connecting at once) before the kernel drops datagrams.
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 * 1024 * 1024);
  ENetAddress bound{};
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
  spdlog::info("relay: listening on {}:{} ({} peers, {} rooms, {} per address)", config_.bindAddress, port_, peers,
               config_.maxRooms, host_->duplicatePeers);
  return true;
}

namespace {
thread_local RelayServer* tServer = nullptr;  // the server whose host this thread is servicing
}  // namespace

int RelayServer::Intercept(ENetHost* host, ENetEvent*) {
  const auto holdsSlot = [host](std::uint16_t slot) {
    if (slot >= host->peerCount) return false;
    const ENetPeer& peer = host->peers[slot];
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == host->receivedAddress.host &&
           peer.address.port == host->receivedAddress.port;
  };
  if (DatagramFilter::Accept(host->receivedData, host->receivedDataLength, holdsSlot)) {
    // Only a connect request addresses no slot (peer id 0xFFF); it may open one.
    if (tServer && (host->receivedData[0] & 0x0F) == 0x0F && host->receivedData[1] == 0xFF) tServer->connectSeen_ = true;
    return 0;
  }
  if (tServer) tServer->stats_.junkDatagrams.fetch_add(1, std::memory_order_relaxed);
  return 1;  // consumed: ENet never parses it
}

void RelayServer::Run(const std::atomic<bool>& stop) {
  while (!stop.load(std::memory_order_relaxed)) Poll(5);
  Shutdown(2000);
}

void RelayServer::Poll(std::uint32_t timeoutMs) {
  tServer = this;
  DropStaleHandshakes();
  ENetEvent event;
  int handled = 0;
  // ENet stops reading datagrams at the first one that makes an event, so service again
  // until the socket is empty: a connect acknowledgement left waiting would outlive its
  // handshake's time limit. Events already queued are drained without a send pass.
  int result = enet_host_service(host_, &event, timeoutMs);
  while (result > 0) {
    HandleEvent(event);
    if (++handled >= kMaxEventsPerPoll) break;
    result = enet_host_check_events(host_, &event);
    if (result == 0) result = enet_host_service(host_, &event, 0);
  }
  if (result < 0) spdlog::warn("relay: socket error while servicing");
  // Reliable traffic leaves at once; transforms wait for the tick and then go out as one
  // batch per peer, so a peer gets one datagram per tick however many owners moved.
  const std::uint32_t now = enet_time_get();
  if (TimeSince(lastTransformTick_, now) >= config_.transformTickMs) {
    lastTransformTick_ = now;
    core_.FlushTransforms();
  }
  enet_host_flush(host_);
  DropStaleHandshakes();
}

void RelayServer::DropStaleHandshakes() {
  const std::uint32_t now = enet_time_get();
  if (connectSeen_) {  // a connect request got through the filter: find the slots it opened
    connectSeen_ = false;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
      const ENetPeer& peer = host_->peers[i];
      if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
      const bool known = std::any_of(handshakes_.begin(), handshakes_.end(), [&](const Handshake& h) {
        return h.slot == i && h.connectId == peer.connectID;
      });
      if (!known) handshakes_.push_back(Handshake{i, peer.connectID, now});
    }
  }
  std::erase_if(handshakes_, [&](const Handshake& h) {
    ENetPeer* peer = &host_->peers[h.slot];
    if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer->connectID != h.connectId) return true;
    if (TimeSince(h.start, now) < kHandshakeLimitMs) return false;
    spdlog::warn("relay: dropped an unanswered connection attempt in slot {} after {} ms", h.slot, TimeSince(h.start, now));
    enet_peer_reset(peer);
    stats_.handshakesDropped.fetch_add(1, std::memory_order_relaxed);
    return true;
  });
}

void RelayServer::HandleEvent(const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      if (event.data != kProtocolVersion) {
        spdlog::warn("relay: refused a connection with protocol {} (want {})", event.data, kProtocolVersion);
        enet_peer_disconnect_now(event.peer, 0);
        return;
      }
      const PeerId id = nextPeerId_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      enet_peer_timeout(event.peer, ENET_PEER_TIMEOUT_LIMIT, config_.peerTimeoutMs, config_.peerTimeoutMs);
      peers_[id] = event.peer;
      stats_.peers.store(peers_.size(), std::memory_order_relaxed);
      char ip[64] = "?";
      enet_address_get_host_ip(&event.peer->address, ip, sizeof ip);
      spdlog::info("relay: peer {} connected from {}:{}", id, ip, event.peer->address.port);
      core_.Connect(id);
      return;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
      const PeerId id = IdOf(event.peer);
      if (id == 0) return;  // never completed the version check
      core_.Disconnect(id);
      peers_.erase(id);
      malformed_.erase(id);
      event.peer->data = nullptr;
      stats_.peers.store(peers_.size(), std::memory_order_relaxed);
      spdlog::info("relay: peer {} disconnected", id);
      return;
    }
    case ENET_EVENT_TYPE_RECEIVE:
      HandleReceive(event.peer, *event.packet, event.channelID);
      enet_packet_destroy(event.packet);
      return;
    case ENET_EVENT_TYPE_NONE:
      return;
  }
}

void RelayServer::HandleReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel) {
  const PeerId id = IdOf(peer);
  if (id == 0) return;
  stats_.messagesIn.fetch_add(1, std::memory_order_relaxed);
  stats_.bytesIn.fetch_add(packet.dataLength, std::memory_order_relaxed);
  Decoded<ClientMessage> decoded = Codec::DecodeRequest(packet.data, packet.dataLength);
  if (!decoded.message) {
    stats_.decodeErrors.fetch_add(1, std::memory_order_relaxed);
    if (++malformed_[id] <= kLoggedMalformed) spdlog::warn("relay: peer {}: dropped a malformed message: {}", id, decoded.error);
    return;
  }
  // Transforms travel unreliably on their own channel; everything else must be ordered.
  const bool isTransform = std::holds_alternative<request::Transforms>(*decoded.message);
  if (isTransform != (channel == kTransformChannel)) {
    stats_.decodeErrors.fetch_add(1, std::memory_order_relaxed);
    spdlog::warn("relay: peer {}: dropped a message on the wrong channel", id);
    return;
  }
  core_.Handle(id, *decoded.message);
}

void RelayServer::Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable) {
  const std::vector<std::uint8_t> bytes = Codec::EncodeEvent(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return;
  for (PeerId id : to) {
    auto it = peers_.find(id);
    if (it == peers_.end()) continue;
    if (enet_peer_send(it->second, reliable ? kReliableChannel : kTransformChannel, packet) == 0) {
      stats_.messagesOut.fetch_add(1, std::memory_order_relaxed);
      stats_.bytesOut.fetch_add(bytes.size(), std::memory_order_relaxed);
    }
  }
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void RelayServer::Shutdown(std::uint32_t graceMs) {
  if (!host_) return;
  for (auto& [id, peer] : peers_) enet_peer_disconnect(peer, 0);
  const std::uint32_t start = enet_time_get();
  ENetEvent event;
  while (!peers_.empty() && TimeSince(start, enet_time_get()) < graceMs) {
    if (enet_host_service(host_, &event, 10) > 0) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        peers_.erase(IdOf(event.peer));
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
      }
    }
  }
  for (auto& [id, peer] : peers_) enet_peer_reset(peer);
  peers_.clear();
  stats_.peers.store(0, std::memory_order_relaxed);
  enet_host_destroy(host_);
  host_ = nullptr;
  spdlog::info("relay: stopped");
}

}  // namespace engine::net
