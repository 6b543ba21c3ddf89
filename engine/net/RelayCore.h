#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

#include "engine/net/Messages.h"
#include "engine/net/PeerId.h"
#include "engine/net/RelayOutbox.h"
#include "engine/net/RelayStats.h"
#include "engine/net/Room.h"

namespace engine::net {

// The relay's rules, free of any transport: rooms, host hand-over, properties with
// compare-and-set, remote calls, network objects, scene loading and transform fan-out.
// Who sent a request is always the connection it came from; a request that breaks a rule
// is answered to its sender alone and never reaches anyone else.
class RelayCore {
 public:
  RelayCore(std::size_t maxRooms, RelayOutbox& outbox, RelayStats& stats, std::uint64_t seed = 1);

  void Connect(PeerId peer);
  void Disconnect(PeerId peer);  // also leaves the room
  void Handle(PeerId peer, const ClientMessage& message);
  // Answers a request the transport could not hand over (undecodable, on the wrong channel,
  // too large); kind is the request's kind number when it could be read.
  void Reject(PeerId peer, std::optional<std::uint8_t> kind, Refusal why, const std::string& reason);
  // Sends every room's transforms gathered since the last flush, one batch per peer.
  void FlushTransforms();

  std::size_t RoomCount() const { return rooms_.size(); }
  const Room* FindRoom(const std::string& name) const;

 private:
  struct Peer {
    std::string nickname;
    Room* room = nullptr;
    std::int32_t actor = 0;
    std::uint32_t refusals = 0;  // only the first few are logged, so a hostile client cannot flood the log
  };

  void On(PeerId id, Peer& peer, const request::CreateRoom& m);
  void On(PeerId id, Peer& peer, const request::JoinRoom& m);
  void On(PeerId id, Peer& peer, const request::JoinRandomRoom& m);
  void On(PeerId id, Peer& peer, const request::LeaveRoom& m);
  void On(PeerId id, Peer& peer, const request::SetNickname& m);
  void On(PeerId id, Peer& peer, const request::SetProperties& m);
  void On(PeerId id, Peer& peer, const request::SetRoomOpen& m);
  void On(PeerId id, Peer& peer, const request::LoadScene& m);
  void On(PeerId id, Peer& peer, const request::Spawn& m);
  void On(PeerId id, Peer& peer, const request::Remove& m);
  void On(PeerId id, Peer& peer, const request::Rpc& m);
  void On(PeerId id, Peer& peer, const request::Transforms& m);

  void Enter(PeerId id, Peer& peer, Room& room);
  void Leave(Peer& peer);
  void Fail(PeerId id, JoinAttempt attempt, std::int32_t code, const std::string& message);
  void Refuse(PeerId id, std::size_t kind, Refusal why, const std::string& reason);
  void Send(PeerId to, const ServerMessage& message);
  void Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable = true);

  std::size_t maxRooms_;
  RelayOutbox& outbox_;
  RelayStats& stats_;
  std::mt19937_64 random_;
  std::unordered_map<PeerId, Peer> peers_;
  std::unordered_map<std::string, std::unique_ptr<Room>> rooms_;
  std::vector<Room*> roomsWithTransforms_;
  std::size_t currentKind_ = 0;
};

}  // namespace engine::net
