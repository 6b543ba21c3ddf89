#include "engine/net/RelayServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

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
// A peer over its queue bounds is cut off once its oldest message was sent this often.
constexpr std::uint16_t kStalledAfterSends = 3;

// Milliseconds from then to now on ENet's wrapping 32-bit clock.
std::uint32_t TimeSince(std::uint32_t then, std::uint32_t now) { return now - then; }

PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

// Reliable data queued to a peer and not yet acknowledged, counted up to a little past the
// bounds: a peer far past them is not walked to the end.
std::pair<std::size_t, std::size_t> QueuedReliable(ENetPeer& peer, std::size_t maxMessages) {
  std::size_t bytes = 0, messages = 0;
  for (ENetList* list : {&peer.sentReliableCommands, &peer.outgoingCommands}) {
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list) && messages <= maxMessages; it = enet_list_next(it)) {
      const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(it);
      if (!(command->command.header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) || !command->packet) continue;
      ++messages;
      bytes += command->fragmentLength;
    }
  }
  return {bytes, messages};
}

// The oldest reliable message sent to the peer went out again and again, unacknowledged.
bool Stalled(ENetPeer& peer) {
  if (enet_list_empty(&peer.sentReliableCommands)) return false;
  const auto* oldest = reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&peer.sentReliableCommands));
  return oldest->sendAttempts >= kStalledAfterSends;
}

// What the periodic summary reports, by kind: drops and refusals a stranger can cause.
std::vector<std::pair<const char*, const std::atomic<std::uint64_t>*>> SummarizedCounters(const RelayStats& stats) {
  std::vector<std::pair<const char*, const std::atomic<std::uint64_t>*>> out = {
      {"junk datagrams dropped", &stats.junkDatagrams},
      {"unanswered connection attempts dropped", &stats.handshakesDropped},
      {"connection attempts over the half-open caps refused", &stats.handshakesRefused},
      {"transforms for foreign or unknown objects dropped", &stats.transformsDropped},
  };
  static const std::vector<std::string> kRefusedNames = [] {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Refusal::kCount); ++i)
      names.push_back(std::string("requests refused (") + RefusalName(static_cast<Refusal>(i)) + ")");
    return names;
  }();
  for (std::size_t i = 0; i < kRefusedNames.size(); ++i) out.emplace_back(kRefusedNames[i].c_str(), &stats.refused[i]);
  return out;
}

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
  errno = 0;
  host_ = enet_host_create(&address, peers, kChannelCount, 0, 0);
  if (!host_) {
    spdlog::error("relay: cannot bind {}:{}: {}", config_.bindAddress, config_.port, errno ? std::strerror(errno) : "unknown error");
    return false;
  }
  slotTracked_.assign(host_->peerCount, false);
  queuedMark_.assign(host_->peerCount, false);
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
  std::optional<std::uint16_t> sender;
  const auto holdsSlot = [host, &sender](std::uint16_t slot) {
    if (slot >= host->peerCount) return false;
    const ENetPeer& peer = host->peers[slot];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.address.host != host->receivedAddress.host ||
        peer.address.port != host->receivedAddress.port)
      return false;
    sender = slot;
    return true;
  };
  const std::uint8_t* data = host->receivedData;
  const std::size_t size = host->receivedDataLength;
  if (!DatagramFilter::Accept(data, size, holdsSlot)) {
    if (tServer) tServer->stats_.junkDatagrams.fetch_add(1, std::memory_order_relaxed);
    return 1;  // consumed: ENet never parses it
  }
  if (!tServer) return 0;
  if (!sender) return tServer->AdmitConnect(host->receivedAddress.host) ? 0 : 1;  // only a connect request holds no slot
  if (DatagramFilter::CarriesOversizedPacket(data, size, kMaxPacketBytes)) {
    ENetPeer* peer = &host->peers[*sender];
    if (std::find(tServer->oversized_.begin(), tServer->oversized_.end(), peer) == tServer->oversized_.end())
      tServer->oversized_.push_back(peer);
    return 1;
  }
  return 0;
}

// A connect request may open a slot only within the half-open caps, so that forged ones, from
// however many addresses, leave slots for real players.
bool RelayServer::AdmitConnect(std::uint32_t address) {
  std::size_t& fromAddress = halfOpenByAddress_[address];
  if (halfOpen_ >= config_.maxHalfOpen || fromAddress >= config_.halfOpenPerAddress) {
    if (fromAddress == 0) halfOpenByAddress_.erase(address);
    stats_.handshakesRefused.fetch_add(1, std::memory_order_relaxed);
    return false;
  }
  ++fromAddress;
  ++halfOpen_;
  connectSeen_ = true;
  return true;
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
  DropOverloadedPeers();
  // Reliable traffic leaves at once; transforms wait for the tick and then go out as one
  // batch per peer, so a peer gets one datagram per tick however many owners moved.
  const std::uint32_t now = enet_time_get();
  if (TimeSince(lastTransformTick_, now) >= config_.transformTickMs) {
    lastTransformTick_ = now;
    core_.FlushTransforms();
  }
  enet_host_flush(host_);
  DropStaleHandshakes();
  LogSummary(now);
}

void RelayServer::LogSummary(std::uint32_t now) {
  if (TimeSince(lastSummary_, now) < config_.logSummaryMs) return;
  lastSummary_ = now;
  const auto counters = SummarizedCounters(stats_);
  summarized_.resize(counters.size(), 0);
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const std::uint64_t value = counters[i].second->load(std::memory_order_relaxed);
    if (value > summarized_[i]) spdlog::warn("relay: {} {} in the last {} ms", value - summarized_[i], counters[i].first, config_.logSummaryMs);
    summarized_[i] = value;
  }
}

void RelayServer::Drop(ENetPeer* peer, const std::string& why) {
  const PeerId id = IdOf(peer);
  spdlog::warn("relay: peer {} disconnected: {}", id, why);
  stats_.peersDropped.fetch_add(1, std::memory_order_relaxed);
  peer->data = nullptr;
  peers_.erase(id);
  stats_.peers.store(peers_.size(), std::memory_order_relaxed);
  core_.Disconnect(id);
}

void RelayServer::MarkQueued(ENetPeer* peer) {
  const auto slot = static_cast<std::size_t>(peer - host_->peers);
  if (queuedMark_[slot]) return;
  queuedMark_[slot] = true;
  queued_.push_back(peer);
}

void RelayServer::DropOverloadedPeers() {
  // Dropping a peer tells its room, which queues more: work on the lists as they were.
  for (ENetPeer* peer : std::exchange(oversized_, {})) {
    const PeerId id = IdOf(peer);
    if (id == 0) continue;
    // Its ordered stream is stuck behind the packet for good: say why, then let it go.
    core_.Reject(id, std::nullopt, Refusal::OverLimit, "message over " + std::to_string(kMaxPacketBytes) + " bytes");
    Drop(peer, "sent a message over the size bound");
    enet_peer_disconnect_later(peer, 0);
  }
  // A burst may queue past the bounds for a moment; only a peer that also stopped
  // acknowledging is cut off. The others are looked at again next round.
  const std::vector<ENetPeer*> queued = std::exchange(queued_, {});
  for (ENetPeer* peer : queued) queuedMark_[static_cast<std::size_t>(peer - host_->peers)] = false;
  for (ENetPeer* peer : queued) {
    if (IdOf(peer) == 0) continue;
    const auto [bytes, messages] = QueuedReliable(*peer, config_.maxQueuedMessages);
    if (bytes <= config_.maxQueuedBytes && messages <= config_.maxQueuedMessages) continue;
    if (!Stalled(*peer)) {
      MarkQueued(peer);
      continue;
    }
    Drop(peer, fmt::format("over {} messages or {} bytes waiting for its acknowledgement", config_.maxQueuedMessages, config_.maxQueuedBytes));
    enet_peer_disconnect_now(peer, 0);
  }
}

void RelayServer::DropStaleHandshakes() {
  const std::uint32_t now = enet_time_get();
  std::erase_if(handshakes_, [&](const Handshake& h) {
    ENetPeer* peer = &host_->peers[h.slot];
    const bool open = peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer->connectID == h.connectId;
    if (open && TimeSince(h.start, now) < kHandshakeLimitMs) return false;
    slotTracked_[h.slot] = false;
    if (open) {
      spdlog::debug("relay: dropped an unanswered connection attempt in slot {} after {} ms", h.slot, TimeSince(h.start, now));
      enet_peer_reset(peer);
      stats_.handshakesDropped.fetch_add(1, std::memory_order_relaxed);
    }
    return true;
  });
  if (connectSeen_) {  // connect requests got through: one pass over the slots finds those they opened
    connectSeen_ = false;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
      const ENetPeer& peer = host_->peers[i];
      if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || slotTracked_[i]) continue;
      slotTracked_[i] = true;
      handshakes_.push_back(Handshake{i, peer.connectID, now, peer.address.host});
    }
  }
  // The caps count what is open now; requests ENet turned away opened nothing.
  halfOpenByAddress_.clear();
  for (const Handshake& h : handshakes_) ++halfOpenByAddress_[h.address];
  halfOpen_ = handshakes_.size();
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
    spdlog::debug("relay: peer {}: malformed message: {}", id, decoded.error);
    return core_.Reject(id, Codec::RequestKind(packet.data, packet.dataLength), Refusal::Malformed, decoded.error);
  }
  // Transforms travel unreliably on their own channel; everything else must be ordered.
  const std::uint8_t kind = static_cast<std::uint8_t>(decoded.message->index());
  const bool isTransform = std::holds_alternative<request::Transforms>(*decoded.message);
  if (isTransform != (channel == kTransformChannel))
    return core_.Reject(id, kind, Refusal::WrongChannel, "message on the wrong channel");
  if (!isTransform && !(packet.flags & ENET_PACKET_FLAG_RELIABLE))
    return core_.Reject(id, kind, Refusal::WrongChannel, "unreliable message on the ordered channel");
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
      if (reliable) MarkQueued(it->second);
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
