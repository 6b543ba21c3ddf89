/*
 * Forwards packets between ENet peers on loopback. Bind() must succeed before Run(), which puts
 * arriving peers into groups and sends each received packet on to the rest of the sender's group
 * until the stop flag is set.
 */
#include "BareFanoutServer.h"

#include "engine/net/EnetLibrary.h"

BareFanoutServer::BareFanoutServer(std::size_t groupSize) : groupSize_(groupSize) { engine::net::EnetLibrary::Acquire(); }

BareFanoutServer::~BareFanoutServer() {
  if (host_) enet_host_destroy(host_);
  engine::net::EnetLibrary::Release();
}

bool BareFanoutServer::Bind() {
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = 0;
  host_ = enet_host_create(&address, 4000, 2, 0, 0);
  if (!host_) return false;
  ENetAddress bound{};
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
  return true;
}

void BareFanoutServer::Run(const std::atomic<bool>& stop) {
  ENetEvent event;
  while (!stop.load(std::memory_order_relaxed)) {
    int result = enet_host_service(host_, &event, 5);
    while (result > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        if (groups_.empty() || groups_.back().size() == groupSize_) groups_.emplace_back();
        groups_.back().push_back(event.peer);
        // Stores the group's index plus one: with groups of four, the fifth peer gets 2 and the
        // receive branch subtracts back to index 1.
        event.peer->data = reinterpret_cast<void*>(groups_.size());
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const auto group = reinterpret_cast<std::uintptr_t>(event.peer->data) - 1;
        for (ENetPeer* peer : groups_[group])
          if (peer != event.peer) enet_peer_send(peer, event.channelID, event.packet);
        // A queued send raises the count and ENet then frees the packet; at zero nothing holds it,
        // so it is freed here.
        if (event.packet->referenceCount == 0) enet_packet_destroy(event.packet);
      }
      result = enet_host_service(host_, &event, 0);
    }
    enet_host_flush(host_);
  }
}
