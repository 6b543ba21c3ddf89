#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <enet/enet.h>

#include "engine/net/Messages.h"
#include "engine/net/NetObject.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/NetworkListener.h"
#include "engine/net/RoomOptions.h"
#include "engine/net/TransformInterpolator.h"

namespace engine::net {

// The game's side of the multiplayer service. Single-threaded: every call, and every
// callback, happens on the thread that calls Service once per frame.
class NetworkClient {
 public:
  NetworkClient();
  ~NetworkClient();
  NetworkClient(const NetworkClient&) = delete;
  NetworkClient& operator=(const NetworkClient&) = delete;

  void AddListener(NetworkListener* listener);
  void RemoveListener(NetworkListener* listener);  // safe inside a callback

  // Starts connecting; OnConnectedToMaster follows. False when the address cannot be used.
  bool Connect(const std::string& host, std::uint16_t port);
  void Disconnect();  // silent: no callback
  bool IsConnected() const { return welcomed_; }

  // Sends what is queued, receives what arrived and delivers the callbacks.
  void Service();
  // While paused (for a scene load), room events wait in order; transforms keep flowing
  // (to the objects already known).
  void SetDispatchPaused(bool paused) { paused_ = paused; }

  // Matchmaking: exactly one of joined / the matching failure follows each call. A request
  // over the relay's bounds fails at once (kInvalidRequest), as the relay would fail it.
  void CreateRoom(const std::string& name, const RoomOptions& options);
  void JoinRoom(const std::string& name);
  void JoinRandomRoom();
  void LeaveRoom();  // OnLeftRoom follows

  bool InRoom() const { return room_.has_value() && !leaving_; }
  bool IsHost() const { return InRoom() && room_->hostActor == room_->localActor; }
  const std::string& RoomName() const;
  bool RoomOpen() const { return InRoom() && room_->open; }
  std::int32_t MaxPlayers() const { return InRoom() ? room_->maxPlayers : 0; }
  std::int32_t CurrentScene() const { return InRoom() ? room_->scene : -1; }
  const NetPlayer* LocalPlayer() const;
  const NetPlayer* FindPlayer(std::int32_t actor) const;
  const std::vector<NetPlayer>& Players() const;  // join order
  const PropertyTable& RoomProperties() const;

  // False, and nothing changes, for a name over the bounds.
  bool SetNickname(const std::string& nickname);
  const std::string& Nickname() const { return nickname_; }

  // Merged into the stored table and sent to all. Without expected values the write shows
  // locally at once; with them the relay applies it only if they match (compare-and-set).
  // False, with nothing sent, for a write over the bounds. The relay takes writes to another
  // player's table only as raises by one (RaisePlayerProperty).
  bool SetPlayerProperties(std::int32_t actor, const PropertyTable& values, const PropertyTable& expected = {});
  bool SetRoomProperties(const PropertyTable& values, const PropertyTable& expected = {});  // host only
  // Raises an int player property by one, times times, each a compare-and-set (a missing key
  // must still be missing and becomes 1), retried until it lands.
  bool RaisePlayerProperty(std::int32_t actor, const std::string& key, std::int32_t times = 1);
  bool SetRoomOpen(bool open);       // host only
  bool LoadScene(std::int32_t scene);  // host only; every other peer gets OnSceneLoadRequested

  // Returns the new object's id, or 0 when not allowed (room objects need the host).
  ViewId Spawn(const std::string& path, const TransformState& state, bool roomObject = false);
  bool Remove(ViewId view);
  const NetObject* FindObject(ViewId view) const;
  const std::map<ViewId, NetObject>& Objects() const { return objects_; }
  bool IsMine(ViewId view) const;  // owned by the local player, or a room object on the host

  // Host target on the host itself, and All everywhere, run the local handler at once.
  bool SendRpc(ViewId view, const std::string& name, RpcTarget target, const Arguments& args = {});

  // Owned objects: the latest state is sent once per send interval, if it changed.
  void SetTransform(ViewId view, const TransformState& state);
  // Remote objects: the interpolated state to show now.
  TransformState SampleTransform(ViewId view) const;
  void SetTransformInterval(double seconds) { transformInterval_ = seconds; }

  std::uint32_t RoundTripMs() const;

  // Sends a request exactly as given, past this client's own checks and bookkeeping, by
  // default on its usual channel; for tools that probe the relay's rules.
  struct Delivery {
    std::uint8_t channel;
    bool reliable;
  };
  bool SendRaw(const ClientMessage& message, std::optional<Delivery> delivery = std::nullopt);
  bool SendRawBytes(const std::vector<std::uint8_t>& bytes, Delivery delivery);

 private:
  struct RoomState {
    std::string name;
    std::int32_t maxPlayers = 0;
    bool open = true, visible = true;
    std::int32_t localActor = 0, hostActor = 0, scene = -1;
    SharedTable properties;
    std::vector<NetPlayer> players;
  };
  struct PendingWrite {
    std::int32_t actor = 0;
    std::vector<std::string> keys;
    bool compareAndSet = false;
    std::optional<std::string> raise;  // the key a raise by one is for
    int attempts = 0;
  };
  template <typename Fn> void Notify(Fn&& fn);
  void DeliverInbox();
  void Dispatch(const ServerMessage& message);
  void On(const event::Welcome&);
  void On(const event::Joined&);
  void On(const event::JoinFailed&);
  void On(const event::LeftRoom&);
  void On(const event::PlayerEntered&);
  void On(const event::PlayerLeft&);
  void On(const event::HostChanged&);
  void On(const event::NicknameChanged&);
  void On(const event::PropertiesChanged&);
  void On(const event::PropertiesRefused&);
  void On(const event::RoomOpenChanged&);
  void On(const event::SceneLoad&);
  void On(const event::Spawned&);
  void On(const event::Removed&);
  void On(const event::Rpc&);
  void On(const event::Transforms&);
  void On(const event::Refused&);
  bool Send(const ClientMessage& message, std::string* why = nullptr);
  static Delivery UsualDelivery(const ClientMessage& message);
  bool Transmit(const std::vector<std::uint8_t>& bytes, Delivery delivery);
  bool WriteProperties(request::SetProperties write, std::optional<std::string> raise, int attempts);
  bool SendRaise(std::int32_t actor, const std::string& key, int attempts);
  void ForgetOthersObjects();
  void FinishRaise(const PendingWrite& write, bool landed);
  SharedTable* TableOf(std::int32_t actor);
  NetPlayer* MutablePlayer(std::int32_t actor);
  void SendTransforms();
  void Reset();
  double Now() const;

  bool OpenTransport();
  void Redial();

  std::vector<NetworkListener*> listeners_;
  ENetAddress address_{};
  double transportUpAt_ = -1;  // when ENet reported the connection; -1 while it has not
  int redials_ = 0;
  int notifying_ = 0;
  std::uint64_t session_ = 0;  // bumped by Disconnect and by leaving a room
  ENetHost* host_ = nullptr;
  ENetPeer* server_ = nullptr;
  bool welcomed_ = false;
  bool paused_ = false;
  bool leaving_ = false;
  std::deque<ServerMessage> inbox_;
  std::string nickname_;
  std::optional<RoomState> room_;
  std::map<ViewId, NetObject> objects_;
  std::unordered_map<ViewId, TransformInterpolator> remote_;
  std::map<ViewId, TransformState> dirty_;
  std::deque<PendingWrite> writes_;
  // One compare-and-set raise in flight per (actor, key); the raises still to send after it.
  std::map<std::pair<std::int32_t, std::string>, std::int32_t> raiseBacklog_;
  std::uint32_t nextSequence_ = 1;
  double transformInterval_ = 0.05;
  double lastTransformSend_ = 0;
  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace engine::net
