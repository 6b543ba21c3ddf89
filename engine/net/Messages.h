#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/Value.h"
#include "engine/net/ViewId.h"

namespace engine::net {

// Wire messages. Each is encoded as a msgpack array whose first element is the kind
// number; the relay fills in every "who" field itself, clients never send their own actor.

struct TransformState {
  float x = 0, y = 0, rotation = 0;  // world units, degrees about the view axis
  bool operator==(const TransformState&) const = default;
};

struct TransformEntry {
  ViewId view = 0;
  TransformState state;
  bool operator==(const TransformEntry&) const = default;
};

enum class RpcTarget : std::uint8_t { All = 0, Host = 1 };
enum class JoinAttempt : std::uint8_t { Create = 0, Join = 1, JoinRandom = 2 };

// Client to relay.
namespace request {
struct CreateRoom { std::string name; std::int32_t maxPlayers = 0; bool open = true, visible = true; bool operator==(const CreateRoom&) const = default; };
struct JoinRoom { std::string name; bool operator==(const JoinRoom&) const = default; };
struct JoinRandomRoom { bool operator==(const JoinRandomRoom&) const = default; };
struct LeaveRoom { bool operator==(const LeaveRoom&) const = default; };
struct SetNickname { std::string nickname; bool operator==(const SetNickname&) const = default; };
// actor 0 addresses the room table. Non-empty expected or absent makes the write a
// compare-and-set: the expected keys must hold those values, the absent keys must not exist.
struct SetProperties {
  std::int32_t actor = 0;
  PropertyTable values, expected;
  std::vector<std::string> absent;
  bool operator==(const SetProperties&) const = default;
};
struct SetRoomOpen { bool open = true; bool operator==(const SetRoomOpen&) const = default; };
struct LoadScene { std::int32_t scene = 0; bool operator==(const LoadScene&) const = default; };
struct Spawn { ViewId view = 0; std::string path; bool roomObject = false; TransformState state; bool operator==(const Spawn&) const = default; };
struct Remove { ViewId view = 0; bool operator==(const Remove&) const = default; };
struct Rpc { ViewId view = 0; std::string name; RpcTarget target = RpcTarget::All; Arguments args; bool operator==(const Rpc&) const = default; };
struct Transforms { std::vector<TransformEntry> entries; bool operator==(const Transforms&) const = default; };
}  // namespace request

using ClientMessage = std::variant<request::CreateRoom, request::JoinRoom, request::JoinRandomRoom,
                                   request::LeaveRoom, request::SetNickname, request::SetProperties,
                                   request::SetRoomOpen, request::LoadScene, request::Spawn,
                                   request::Remove, request::Rpc, request::Transforms>;

struct PlayerInfo {
  std::int32_t actor = 0;
  std::string nickname;
  PropertyTable properties;
  bool operator==(const PlayerInfo&) const = default;
};

// Relay to client.
namespace event {
struct Welcome { bool operator==(const Welcome&) const = default; };
// Followed on the same channel by one Spawned per live object of the room.
struct Joined {
  std::string room;
  std::int32_t maxPlayers = 0;
  bool open = true, visible = true;
  std::int32_t localActor = 0, hostActor = 0;
  std::int32_t scene = -1;  // -1 while the host has loaded none
  PropertyTable roomProperties;
  std::vector<PlayerInfo> players;  // join order
  bool operator==(const Joined&) const = default;
};
struct JoinFailed { JoinAttempt attempt = JoinAttempt::Join; std::int32_t code = 0; std::string message; bool operator==(const JoinFailed&) const = default; };
struct LeftRoom { bool operator==(const LeftRoom&) const = default; };
struct PlayerEntered { PlayerInfo player; bool operator==(const PlayerEntered&) const = default; };
// The leaving player's objects are gone on the relay; every client drops its copies.
struct PlayerLeft { std::int32_t actor = 0; bool operator==(const PlayerLeft&) const = default; };
struct HostChanged { std::int32_t actor = 0; bool operator==(const HostChanged&) const = default; };
struct NicknameChanged { std::int32_t actor = 0; std::string nickname; bool operator==(const NicknameChanged&) const = default; };
struct PropertiesChanged { std::int32_t actor = 0; std::int32_t by = 0; PropertyTable values; bool operator==(const PropertiesChanged&) const = default; };
// A compare-and-set that did not match; current holds the stored values of the expected keys.
struct PropertiesRefused { std::int32_t actor = 0; PropertyTable current; bool operator==(const PropertiesRefused&) const = default; };
struct RoomOpenChanged { bool open = true; bool operator==(const RoomOpenChanged&) const = default; };
struct SceneLoad { std::int32_t scene = 0; bool operator==(const SceneLoad&) const = default; };
struct Spawned { ViewId view = 0; std::string path; std::int32_t owner = 0; TransformState state; bool operator==(const Spawned&) const = default; };
struct Removed { ViewId view = 0; bool operator==(const Removed&) const = default; };
struct Rpc { ViewId view = 0; std::string name; std::int32_t sender = 0; Arguments args; bool operator==(const Rpc&) const = default; };
struct Transforms { std::vector<TransformEntry> entries; bool operator==(const Transforms&) const = default; };
// A request the relay turned down; kind is the request's kind number.
struct Refused { std::uint8_t kind = 0; std::string reason; bool operator==(const Refused&) const = default; };
}  // namespace event

using ServerMessage = std::variant<event::Welcome, event::Joined, event::JoinFailed, event::LeftRoom,
                                   event::PlayerEntered, event::PlayerLeft, event::HostChanged,
                                   event::NicknameChanged, event::PropertiesChanged,
                                   event::PropertiesRefused, event::RoomOpenChanged, event::SceneLoad,
                                   event::Spawned, event::Removed, event::Rpc, event::Transforms,
                                   event::Refused>;

// Failure codes of JoinFailed.
enum JoinFailureCode : std::int32_t {
  kRoomExists = 1,
  kRoomNotFound = 2,
  kRoomFull = 3,
  kRoomClosed = 4,
  kNoMatchingRoom = 5,
  kAlreadyInRoom = 6,
  kTooManyRooms = 7,
  kInvalidRequest = 8,
};

}  // namespace engine::net
