/*
 * Runs one ENet connection to the relay and keeps a local copy of the joined room: its players,
 * property tables and objects. Service, called once per frame, decodes incoming packets into an
 * inbox, hands each message to its On overload, which updates that copy before telling the
 * listeners, then sends changed transforms. Requests go the other way, through Send for the bounds
 * check and Transmit for the packet, and many change the local copy without waiting for an answer.
 * Property writes also wait in writes_, whose front is matched with the next answer, so its order
 * must follow the order of sending. Reset clears everything tied to a room and ends callbacks
 * still being delivered.
 */
#include "engine/net/NetworkClient.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/net/Codec.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/Limits.h"

namespace engine::net {
namespace {

// Counts refusals in a row for one raise. The first send carries attempt 0, so the raise is
// dropped when the send carrying 63 is refused, after 64 sends; a raise that lands starts the
// count again.
constexpr int kMaxRaiseAttempts = 64;
constexpr double kWelcomeWaitSeconds = 1.0;
// The room getters return references, so outside a room they need empty objects that outlive the
// call.
const std::string kNoName;
const std::vector<NetPlayer> kNoPlayers;
const PropertyTable kNoProperties;

// A pending write remembers only its keys, which is all that releasing it later takes.
std::vector<std::string> KeysOf(const PropertyTable& table) {
  std::vector<std::string> keys;
  for (const auto& [key, _] : table) keys.push_back(key);
  return keys;
}

// Why the relay would not decode these bytes; empty when it would.
std::string OverBounds(const std::vector<std::uint8_t>& bytes) {
  return Codec::DecodeRequest(bytes.data(), bytes.size()).error;
}

// A message's kind number is its position in ClientMessage: SetProperties is the sixth
// alternative, so its kind is 5. Reordering the variant would make On(Refused) take another
// request's refusal for that of a property write.
template <typename T>
constexpr std::size_t RequestKind() {
  return ClientMessage(std::in_place_type<T>).index();
}

}  // namespace

NetworkClient::NetworkClient() { EnetLibrary::Acquire(); }

// Disconnect still calls ENet, so it has to come before the library is released.
NetworkClient::~NetworkClient() {
  Disconnect();
  EnetLibrary::Release();
}

// A listener already in the list is not added twice. One added during a callback goes to the end
// and is reached by the delivery in progress, because Notify reads the size anew at each step.
void NetworkClient::AddListener(NetworkListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void NetworkClient::RemoveListener(NetworkListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  // Erasing here would shift the later listeners down and make the index loop in Notify skip one,
  // so the slot is only emptied.
  if (notifying_ > 0) *it = nullptr;  // compacted once the delivery in progress ends
  else listeners_.erase(it);
}

// Calls fn on the listeners in the order they were added. It walks by index because a callback may
// add listeners and reallocate the vector.
template <typename Fn>
void NetworkClient::Notify(Fn&& fn) {
  // A callback that disconnects bumps session_ through Reset. The remaining listeners are then
  // skipped, since what they would be told belongs to a room or connection that is gone.
  const std::uint64_t session = session_;
  ++notifying_;
  for (std::size_t i = 0; i < listeners_.size() && session == session_; ++i)
    if (listeners_[i]) fn(*listeners_[i]);
  // Deliveries nest, for example when a callback calls SendRpc. Only the outermost one may compact
  // the list, as the inner ones run while an outer loop still holds an index.
  if (--notifying_ == 0) std::erase(listeners_, nullptr);
}

// Drops the present connection first, even if the new address then fails to resolve. True means
// only that the attempt has begun; the relay's welcome comes later, through Service.
bool NetworkClient::Connect(const std::string& host, std::uint16_t port) {
  Disconnect();
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) {
    spdlog::warn("net: cannot resolve '{}'", host);
    return false;
  }
  address.port = port;
  address_ = address;
  redials_ = 0;
  return OpenTransport();
}

// Creates a host with no bound address, room for one peer and no bandwidth limits, then starts the
// handshake. On failure host_ and server_ are both null, which the other methods read as not
// connected.
bool NetworkClient::OpenTransport() {
  // Cleared so that the wait for a welcome is not measured from an earlier connection.
  transportUpAt_ = -1;
  host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!host_) return false;
  host_->maximumPacketSize = kMaxPacketBytes;
  host_->maximumWaitingData = kMaxWaitingDataBytes;
  // The protocol version travels as ENet's connect data, so the other side has it together with
  // the connection itself.
  server_ = enet_host_connect(host_, &address_, kChannelCount, kProtocolVersion);
  if (!server_) {
    enet_host_destroy(host_);
    host_ = nullptr;
    return false;
  }
  return true;
}

// The relay answers a connect request once and never repeats itself (so forged requests
// cannot be used to flood someone); if our acknowledgement of its answer was lost, it
// forgets us while ENet here believes it is connected. No welcome soon after means exactly
// that: start over.
void NetworkClient::Redial() {
  enet_peer_reset(server_);
  enet_host_destroy(host_);
  host_ = nullptr;
  server_ = nullptr;
  // redials_ goes back to zero only in Connect. Calls one to five try again; the sixth, or a
  // transport that cannot be opened, gives up and reports the disconnection.
  if (++redials_ <= 5 && OpenTransport()) {
    spdlog::info("net: the relay did not welcome us; connecting again");
    return;
  }
  Reset();
  Notify([](NetworkListener& l) { l.OnDisconnected(); });
}

void NetworkClient::Disconnect() {
  // What was sent just before (a last property write) leaves ahead of the goodbye.
  if (host_) enet_host_flush(host_);
  // Sends the goodbye at once and raises no local disconnect event. The peer belongs to host_, so
  // this must come before the host is destroyed.
  if (server_) enet_peer_disconnect_now(server_, 0);
  if (host_) enet_host_destroy(host_);
  host_ = nullptr;
  server_ = nullptr;
  welcomed_ = false;
  inbox_.clear();
  Reset();
}

// Forgets the room and all that depends on it, but not the connection, the nickname or the
// listeners. The inbox stays too: Joined and LeftRoom are themselves delivered from it, and the
// messages behind them, such as the room's Spawned ones, are still to come.
void NetworkClient::Reset() {
  room_.reset();
  objects_.clear();
  remote_.clear();
  dirty_.clear();
  writes_.clear();
  raiseBacklog_.clear();
  leaving_ = false;
  // Tells a Notify further up the call stack to stop.
  ++session_;
}

// Seconds since this client was constructed, on a steady clock, so changes to the system time
// cannot disturb send intervals or interpolation.
double NetworkClient::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

std::uint32_t NetworkClient::RoundTripMs() const { return server_ ? server_->roundTripTime : 0; }

void NetworkClient::Service() {
  ENetEvent event;
  // A timeout of zero takes what is there without blocking the frame. host_ is tested on each pass
  // because a message handler may have disconnected.
  while (host_ && enet_host_service(host_, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_RECEIVE: {
        Decoded<ServerMessage> decoded = Codec::DecodeEvent(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        // Once welcomed, transforms skip the inbox and are applied on arrival, which keeps remote
        // objects moving while dispatch is paused. The other messages queue, so their order is
        // kept.
        if (!decoded.message) spdlog::warn("net: dropped a malformed message from the relay: {}", decoded.error);
        else if (const auto* moved = std::get_if<event::Transforms>(&*decoded.message); moved && welcomed_) On(*moved);
        else inbox_.push_back(std::move(*decoded.message));
        break;
      }
      case ENET_EVENT_TYPE_CONNECT:
        transportUpAt_ = Now();
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        // What arrived before the goodbye comes first: often the refusal that says why.
        DeliverInbox();
        if (!host_) return;  // a callback disconnected
        spdlog::info("net: connection to the relay lost");
        enet_host_destroy(host_);
        host_ = nullptr;
        server_ = nullptr;
        welcomed_ = false;
        inbox_.clear();
        Reset();
        Notify([](NetworkListener& l) { l.OnDisconnected(); });
        return;
      }
      default: break;
    }
  }
  // Measured from the moment ENet reported the connection: with that at 10.0 s and still no
  // welcome, a call at 11.1 s dials again.
  if (host_ && !welcomed_ && transportUpAt_ >= 0 && Now() - transportUpAt_ > kWelcomeWaitSeconds) Redial();
  // Callbacks run before the transforms and the flush, so requests they make leave in this same
  // frame.
  DeliverInbox();
  SendTransforms();
  if (host_) enet_host_flush(host_);
}

void NetworkClient::DeliverInbox() {
  // A callback that disconnects empties the inbox, which ends this loop.
  while (!paused_ && !inbox_.empty()) {
    // The message is moved out and popped before it is handled. A callback may clear the inbox or
    // add to it, and the handler's reference must stay valid through that.
    ServerMessage message = std::move(inbox_.front());
    inbox_.pop_front();
    Dispatch(message);
  }
}

void NetworkClient::Dispatch(const ServerMessage& message) {
  // Between LeaveRoom and its answer, the old room's traffic is stale.
  if (leaving_ && !std::holds_alternative<event::LeftRoom>(message)) return;
  std::visit([this](const auto& m) { On(m); }, message);
}

// Transforms go unreliably on their own channel, since a newer state replaces a lost one and must
// not hold up other traffic. The rest share one reliable channel, which keeps them in order;
// matching answers with writes_ depends on that.
NetworkClient::Delivery NetworkClient::UsualDelivery(const ClientMessage& message) {
  return std::holds_alternative<request::Transforms>(message) ? Delivery{kTransformChannel, false} : Delivery{kReliableChannel, true};
}

// False means nothing was queued. why is filled when there is no connection or the request is over
// the bounds, and left as it was when ENet itself turns the packet down.
bool NetworkClient::Send(const ClientMessage& message, std::string* why) {
  if (!server_ || !welcomed_) {
    if (why) *why = "not connected";
    return false;
  }
  const std::vector<std::uint8_t> bytes = Codec::EncodeRequest(message);
  // What the relay could not decode is refused here, at once: the caller learns of it now and
  // no answer is left owed (our transform batches are built within the bounds).
  if (!std::holds_alternative<request::Transforms>(message)) {
    if (std::string error = OverBounds(bytes); !error.empty()) {
      spdlog::warn("net: not sent, over the relay's bounds: {}", error);
      if (why) *why = std::move(error);
      return false;
    }
  }
  return Transmit(bytes, UsualDelivery(message));
}

bool NetworkClient::SendRaw(const ClientMessage& message, std::optional<Delivery> delivery) {
  if (!server_ || !welcomed_) return false;
  return Transmit(Codec::EncodeRequest(message), delivery.value_or(UsualDelivery(message)));
}

bool NetworkClient::SendRawBytes(const std::vector<std::uint8_t>& bytes, Delivery delivery) {
  if (!host_) return false;
  // Past our own size bound too, which only a probe ever means to cross.
  const std::size_t bound = std::exchange(host_->maximumPacketSize, ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE);
  const bool sent = Transmit(bytes, delivery);
  // Put back at once, so ordinary sends and incoming packets keep the client's own limit.
  host_->maximumPacketSize = bound;
  return sent;
}

bool NetworkClient::Transmit(const std::vector<std::uint8_t>& bytes, Delivery delivery) {
  if (!server_) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), delivery.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return false;
  // ENet takes ownership of the packet only when the send succeeds; after a failure it is still
  // ours to destroy. Success means queued, and a later flush or service call puts it on the wire.
  if (enet_peer_send(server_, delivery.channel, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

// ---- matchmaking

void NetworkClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  std::string why;
  if (!Send(request::CreateRoom{name, options.maxPlayers, options.open, options.visible}, &why))
    inbox_.push_back(event::JoinFailed{JoinAttempt::Create, kInvalidRequest, why});
}

void NetworkClient::JoinRoom(const std::string& name) {
  std::string why;
  if (!Send(request::JoinRoom{name}, &why)) inbox_.push_back(event::JoinFailed{JoinAttempt::Join, kInvalidRequest, why});
}

void NetworkClient::JoinRandomRoom() {
  std::string why;
  if (!Send(request::JoinRandomRoom{}, &why)) inbox_.push_back(event::JoinFailed{JoinAttempt::JoinRandom, kInvalidRequest, why});
}

void NetworkClient::LeaveRoom() {
  if (!InRoom() || !Send(request::LeaveRoom{})) return;
  // From here InRoom is false and the getters that rely on it answer as if outside a room, though
  // room_ itself lives until LeftRoom arrives.
  leaving_ = true;
}

// ---- room state

const std::string& NetworkClient::RoomName() const { return InRoom() ? room_->name : kNoName; }
const std::vector<NetPlayer>& NetworkClient::Players() const { return InRoom() ? room_->players : kNoPlayers; }
const PropertyTable& NetworkClient::RoomProperties() const { return InRoom() ? room_->properties.Values() : kNoProperties; }
const NetPlayer* NetworkClient::LocalPlayer() const { return InRoom() ? FindPlayer(room_->localActor) : nullptr; }

// The pointer leads into the players vector, so it must not be kept past a player entering or
// leaving, or past the end of the room.
const NetPlayer* NetworkClient::FindPlayer(std::int32_t actor) const {
  if (!room_) return nullptr;
  for (const NetPlayer& p : room_->players)
    if (p.actor == actor) return &p;
  return nullptr;
}

NetPlayer* NetworkClient::MutablePlayer(std::int32_t actor) { return const_cast<NetPlayer*>(FindPlayer(actor)); }

// kRoomOwner stands for the room's own table. The result is null outside a room and for a player
// no longer in it.
SharedTable* NetworkClient::TableOf(std::int32_t actor) {
  if (!room_) return nullptr;
  if (actor == kRoomOwner) return &room_->properties;
  NetPlayer* player = MutablePlayer(actor);
  return player ? &player->properties : nullptr;
}

bool NetworkClient::SetNickname(const std::string& nickname) {
  if (nickname == nickname_) return true;  // callers refresh it often; only changes travel
  // Checked before it is stored, because the stored name is sent again after every welcome.
  if (std::string error = OverBounds(Codec::EncodeRequest(request::SetNickname{nickname})); !error.empty()) {
    spdlog::warn("net: nickname not set: {}", error);
    return false;
  }
  nickname_ = nickname;
  if (InRoom()) MutablePlayer(room_->localActor)->nickname = nickname;
  Send(request::SetNickname{nickname});  // while not connected, the welcome sends it
  return true;
}

bool NetworkClient::SetPlayerProperties(std::int32_t actor, const PropertyTable& values, const PropertyTable& expected) {
  // Room writes have to go through SetRoomProperties, which checks for the host.
  if (actor == kRoomOwner) return false;
  return WriteProperties(request::SetProperties{actor, values, expected, {}}, std::nullopt, 0);
}

bool NetworkClient::SetRoomProperties(const PropertyTable& values, const PropertyTable& expected) {
  if (!IsHost()) return false;
  return WriteProperties(request::SetProperties{kRoomOwner, values, expected, {}}, std::nullopt, 0);
}

// Shared by plain writes and raises. Nothing is recorded unless the send succeeded, since an entry
// in writes_ with no answer to come would pair every later answer with the wrong write.
bool NetworkClient::WriteProperties(request::SetProperties write, std::optional<std::string> raise, int attempts) {
  if (!InRoom() || write.values.empty()) return false;
  SharedTable* table = TableOf(write.actor);
  if (!table || !Send(write)) return false;
  const bool compareAndSet = !write.expected.empty() || !write.absent.empty();
  // A plain write shows locally until its answer releases the keys. A compare-and-set may be
  // refused, so its values appear only when the relay announces them.
  if (!compareAndSet) table->WriteLocal(write.values);
  writes_.push_back(PendingWrite{write.actor, KeysOf(write.values), compareAndSet, std::move(raise), attempts});
  return true;
}

// Sends the first step and leaves the rest in the backlog. With nothing in flight, times = 3 sends
// one and stores 2; a further call with 2 only makes it 4. A stored 0 therefore means one in
// flight and none waiting. True means accepted, not yet landed.
bool NetworkClient::RaisePlayerProperty(std::int32_t actor, const std::string& key, std::int32_t times) {
  if (times < 1 || actor == kRoomOwner || !TableOf(actor)) return false;
  auto backlog = raiseBacklog_.find({actor, key});
  if (backlog != raiseBacklog_.end()) {  // one is in flight: these follow it
    backlog->second += times;
    return true;
  }
  if (!SendRaise(actor, key, 0)) return false;
  raiseBacklog_[{actor, key}] = times - 1;
  return true;
}

// One step at a time, from the value this peer last saw: the relay takes another player's
// table only as raises by one.
bool NetworkClient::SendRaise(std::int32_t actor, const std::string& key, int attempts) {
  SharedTable* table = TableOf(actor);
  if (!table) return false;
  // A missing key is written as 1 on condition that it is still absent. A stored 4 is written as 5
  // on condition that it is still 4; if another peer got there first, the relay refuses and the
  // next try starts from 5.
  auto it = table->Values().find(key);
  if (it == table->Values().end())
    return WriteProperties(request::SetProperties{actor, {{key, std::int32_t{1}}}, {}, {key}}, key, attempts);
  const auto* current = std::get_if<std::int32_t>(&it->second);
  // A value that is not an int cannot be raised, and one at the int maximum would overflow.
  if (!current || *current == std::numeric_limits<std::int32_t>::max()) return false;
  return WriteProperties(request::SetProperties{actor, {{key, *current + 1}}, {{key, *current}}, {}}, key, attempts);
}

// After a raise's answer: a refused one goes again from the value now known; a landed one
// lets the next waiting raise go.
void NetworkClient::FinishRaise(const PendingWrite& write, bool landed) {
  auto backlog = raiseBacklog_.find({write.actor, *write.raise});
  if (backlog == raiseBacklog_.end()) return;
  // The last raise has landed. Erasing the entry lets the next RaisePlayerProperty call send at
  // once instead of joining a backlog nobody works off.
  if (landed && backlog->second == 0) {
    raiseBacklog_.erase(backlog);
    return;
  }
  // Only a landed raise uses up a waiting one; after a refusal the same step is tried again and
  // the count stays.
  if (landed) --backlog->second;
  const int attempts = landed ? 0 : write.attempts + 1;
  if (attempts >= kMaxRaiseAttempts) {
    // The one just refused is not part of the backlog, hence the extra one in the count.
    spdlog::warn("net: gave up raising '{}' of player {} ({} raises)", *write.raise, write.actor, backlog->second + 1);
    raiseBacklog_.erase(backlog);
    return;
  }
  // If the next step cannot be sent, for instance because the player has left, the waiting raises
  // go with it.
  if (!SendRaise(write.actor, *write.raise, attempts)) raiseBacklog_.erase(backlog);
}

bool NetworkClient::SetRoomOpen(bool open) {
  if (!IsHost() || !Send(request::SetRoomOpen{open})) return false;
  room_->open = open;
  return true;
}

bool NetworkClient::LoadScene(std::int32_t scene) {
  if (!IsHost() || !Send(request::LoadScene{scene})) return false;
  room_->scene = scene;
  // Done here for the host, as On(SceneLoad) does it when the relay announces a load.
  ForgetOthersObjects();
  return true;
}

// A scene load clears the room's objects on the relay, and each peer's scene change destroys
// its copies. Our own objects stay known until their destruction sends the removal: one that
// reached the relay after the load is removed that way.
void NetworkClient::ForgetOthersObjects() {
  // On the host, room objects count as its own and stay as well. Those dropped lose their
  // interpolation history with them.
  std::erase_if(objects_, [&](const auto& entry) {
    if (IsMine(entry.first)) return false;
    remote_.erase(entry.first);
    return true;
  });
}

// ---- objects

ViewId NetworkClient::Spawn(const std::string& path, const TransformState& state, bool roomObject) {
  if (!InRoom() || (roomObject && !IsHost())) return 0;
  const ViewId view = MakeViewId(room_->localActor, nextSequence_++);
  if (!Send(request::Spawn{view, path, roomObject, state})) return 0;
  objects_[view] = NetObject{view, path, roomObject ? kRoomOwner : room_->localActor, state};
  return view;
}

bool NetworkClient::Remove(ViewId view) {
  auto it = objects_.find(view);
  if (!InRoom() || it == objects_.end()) return false;
  const std::int32_t owner = it->second.owner;
  // Besides the owner, the host may remove room objects and objects whose owner is no longer among
  // the players.
  const bool allowed = owner == room_->localActor || (IsHost() && (owner == kRoomOwner || !FindPlayer(owner)));
  if (!allowed || !Send(request::Remove{view})) return false;
  objects_.erase(it);
  remote_.erase(view);
  dirty_.erase(view);
  return true;
}

const NetObject* NetworkClient::FindObject(ViewId view) const {
  auto it = objects_.find(view);
  return it == objects_.end() ? nullptr : &it->second;
}

bool NetworkClient::IsMine(ViewId view) const {
  if (!InRoom()) return false;
  // Scene views have no entry in objects_, so they are settled first: they belong to whoever is
  // host now.
  if (IsSceneView(view)) return IsHost();
  const NetObject* object = FindObject(view);
  return object && (object->owner == room_->localActor || (object->owner == kRoomOwner && IsHost()));
}

bool NetworkClient::SendRpc(ViewId view, const std::string& name, RpcTarget target, const Arguments& args) {
  if (!InRoom() || (!IsSceneView(view) && !objects_.contains(view))) return false;
  // All sends and also runs here, on any peer. Host sends from an ordinary client without running
  // here, and on the host itself runs here with nothing sent.
  const bool runHere = target == RpcTarget::All || IsHost();
  if (!(target == RpcTarget::Host && IsHost()) && !Send(request::Rpc{view, name, target, args})) return false;
  if (runHere) {
    // Copied because a callback may disconnect and destroy room_ while the call is still going on.
    const std::int32_t self = room_->localActor;
    Notify([&](NetworkListener& l) { l.OnRpc(view, name, args, self); });
  }
  return true;
}

void NetworkClient::SetTransform(ViewId view, const TransformState& state) {
  if (!IsMine(view)) return;
  if (auto it = objects_.find(view); it != objects_.end()) {
    if (it->second.state == state) return;  // at rest: nothing to send
    it->second.state = state;
  }
  // Only the latest state for each view is kept, so several calls between two sends cost one
  // entry. Scene views have no stored state to compare with and are marked on every call.
  dirty_[view] = state;
}

// Falls back to the last known state when no samples have come in, which is also the case for our
// own objects, and to a default state for an unknown view.
TransformState NetworkClient::SampleTransform(ViewId view) const {
  if (auto it = remote_.find(view); it != remote_.end() && !it->second.Empty()) return it->second.Sample(Now());
  const NetObject* object = FindObject(view);
  return object ? object->state : TransformState{};
}

void NetworkClient::SendTransforms() {
  if (!InRoom() || dirty_.empty()) return;
  const double now = Now();
  // Changes stay in dirty_ until the interval has passed. At 0.05 s, after a send at 1.00 a call
  // at 1.03 returns here and one at 1.06 sends.
  if (now - lastTransformSend_ < transformInterval_) return;
  lastTransformSend_ = now;
  request::Transforms batch;
  for (const auto& [view, state] : dirty_) {
    batch.entries.push_back(TransformEntry{view, state});
    // A full batch leaves at once and the next starts empty; what is left after the loop goes as a
    // shorter one.
    if (batch.entries.size() == kMaxTransformsPerBatch) {
      Send(batch);
      batch.entries.clear();
    }
  }
  if (!batch.entries.empty()) Send(batch);
  dirty_.clear();
}

// ---- events

void NetworkClient::On(const event::Welcome&) {
  // Set first, because Send refuses until it is. The nickname then goes ahead of the callback, so
  // that it reaches the relay before any join the callback asks for.
  welcomed_ = true;
  if (!nickname_.empty()) Send(request::SetNickname{nickname_});
  Notify([](NetworkListener& l) { l.OnConnectedToMaster(); });
}

void NetworkClient::On(const event::Joined& m) {
  // Drops what an earlier room left behind, so that the new one starts with no objects, pending
  // writes or raises.
  Reset();
  RoomState room;
  room.name = m.room;
  room.maxPlayers = m.maxPlayers;
  room.open = m.open;
  room.visible = m.visible;
  room.localActor = m.localActor;
  room.hostActor = m.hostActor;
  room.scene = m.scene;
  room.properties.Reset(m.roomProperties);
  for (const PlayerInfo& info : m.players) {
    // A nickname sent after the join request reaches the relay after it, and the relay tells
    // only the others: our own record takes the latest one we sent.
    const bool local = info.actor == m.localActor;
    NetPlayer player{info.actor, local ? nickname_ : info.nickname, {}, local};
    player.properties.Reset(info.properties);
    room.players.push_back(std::move(player));
  }
  room_ = std::move(room);
  nextSequence_ = 1;
  Notify([](NetworkListener& l) { l.OnJoinedRoom(); });
  // OnJoinedRoom may have left the room or disconnected, so that is checked again. A scene of -1
  // means none is loaded and there is nothing to request.
  if (InRoom() && m.scene >= 0) Notify([&](NetworkListener& l) { l.OnSceneLoadRequested(m.scene); });
}

void NetworkClient::On(const event::JoinFailed& m) {
  switch (m.attempt) {
    case JoinAttempt::Create: Notify([&](NetworkListener& l) { l.OnCreateRoomFailed(m.code, m.message); }); break;
    case JoinAttempt::Join: Notify([&](NetworkListener& l) { l.OnJoinRoomFailed(m.code, m.message); }); break;
    case JoinAttempt::JoinRandom: Notify([&](NetworkListener& l) { l.OnJoinRandomFailed(m.code, m.message); }); break;
  }
}

void NetworkClient::On(const event::LeftRoom&) {
  // Also clears leaving_, so the messages of the next room are dispatched again.
  Reset();
  Notify([](NetworkListener& l) { l.OnLeftRoom(); });
}

void NetworkClient::On(const event::PlayerEntered& m) {
  if (!room_) return;
  NetPlayer player{m.player.actor, m.player.nickname, {}, false};
  player.properties.Reset(m.player.properties);
  room_->players.push_back(std::move(player));
  const NetPlayer& added = room_->players.back();
  Notify([&](NetworkListener& l) { l.OnPlayerEnteredRoom(added); });
}

void NetworkClient::On(const event::PlayerLeft& m) {
  if (!room_) return;
  auto it = std::find_if(room_->players.begin(), room_->players.end(), [&](const NetPlayer& p) { return p.actor == m.actor; });
  if (it == room_->players.end()) return;
  // Copied because the record is erased before the callbacks run: listeners find the player gone
  // from Players() but still receive the details.
  const NetPlayer gone = *it;
  room_->players.erase(it);
  // The ids are gathered first, since erasing inside the loop over objects_ would invalidate its
  // iterator. Removals are reported ahead of the departure itself.
  std::vector<ViewId> removed;
  for (const auto& [view, object] : objects_)
    if (object.owner == m.actor) removed.push_back(view);
  for (ViewId view : removed) {
    objects_.erase(view);
    remote_.erase(view);
    Notify([&](NetworkListener& l) { l.OnObjectRemoved(view); });
  }
  Notify([&](NetworkListener& l) { l.OnPlayerLeftRoom(gone); });
}

void NetworkClient::On(const event::HostChanged& m) {
  if (!room_) return;
  // Changed before the callback, so IsHost already gives the new answer inside it.
  room_->hostActor = m.actor;
  if (const NetPlayer* host = FindPlayer(m.actor)) Notify([&](NetworkListener& l) { l.OnHostSwitched(*host); });
}

void NetworkClient::On(const event::NicknameChanged& m) {
  if (NetPlayer* player = MutablePlayer(m.actor)) player->nickname = m.nickname;
}

void NetworkClient::On(const event::PropertiesChanged& m) {
  if (!room_) return;
  SharedTable* table = TableOf(m.actor);
  // Applied before the pending write is settled, because the next raise in the backlog reads its
  // starting value from this table.
  if (table) table->Apply(m.values);
  // A change made by us answers our oldest write. It is popped even if the player's table is gone,
  // or the queue would fall out of step, and popped before FinishRaise, which may append the next
  // write.
  if (m.by == room_->localActor && !writes_.empty()) {
    const PendingWrite write = std::move(writes_.front());
    writes_.pop_front();
    if (table && !write.compareAndSet) table->Release(write.keys);
    if (write.raise) FinishRaise(write, true);
  }
  if (!table) return;
  if (m.actor == kRoomOwner) {
    Notify([&](NetworkListener& l) { l.OnRoomPropertiesChanged(m.values); });
  } else if (const NetPlayer* player = FindPlayer(m.actor)) {
    Notify([&](NetworkListener& l) { l.OnPlayerPropertiesChanged(*player, m.values); });
  }
}

void NetworkClient::On(const event::PropertiesRefused& m) {
  if (writes_.empty()) return;
  const PendingWrite write = std::move(writes_.front());
  writes_.pop_front();
  // The relay's current value reached us ahead of this refusal, so a retry starts from it.
  if (write.raise) FinishRaise(write, false);
  else spdlog::debug("net: compare-and-set on {} did not match", m.actor);
}

void NetworkClient::On(const event::RoomOpenChanged& m) {
  if (!room_) return;
  room_->open = m.open;
  Notify([&](NetworkListener& l) { l.OnRoomOpenChanged(m.open); });
}

void NetworkClient::On(const event::SceneLoad& m) {
  if (!room_) return;
  room_->scene = m.scene;
  ForgetOthersObjects();
  Notify([&](NetworkListener& l) { l.OnSceneLoadRequested(m.scene); });
}

void NetworkClient::On(const event::Spawned& m) {
  if (!room_) return;
  // A repeated id replaces the stored object instead of adding a second one. References into the
  // map stay valid when other entries are added.
  const NetObject& object = objects_[m.view] = NetObject{m.view, m.path, m.owner, m.state};
  Notify([&](NetworkListener& l) { l.OnObjectSpawned(object); });
}

void NetworkClient::On(const event::Removed& m) {
  // erase returns 0 for an id that is unknown or that Remove has already dropped, so no callback
  // follows for it.
  if (!room_ || !objects_.erase(m.view)) return;
  remote_.erase(m.view);
  dirty_.erase(m.view);
  Notify([&](NetworkListener& l) { l.OnObjectRemoved(m.view); });
}

void NetworkClient::On(const event::Rpc& m) {
  if (!room_) return;
  Notify([&](NetworkListener& l) { l.OnRpc(m.view, m.name, m.args, m.sender); });
}

void NetworkClient::On(const event::Transforms& m) {
  // Service calls this directly, past the leaving check in Dispatch, so it is repeated here.
  if (!room_ || leaving_) return;
  const double now = Now();
  for (const TransformEntry& e : m.entries) {
    auto it = objects_.find(e.view);
    // Our own objects are skipped, as the local state is the one that counts. Entries for unknown
    // views, scene views included, are passed over.
    if (it == objects_.end() || IsMine(e.view)) continue;
    it->second.state = e.state;
    // Stamped with the local arrival time, on the same clock SampleTransform reads.
    remote_[e.view].Push(now, e.state);
  }
}

void NetworkClient::On(const event::Refused& m) {
  // A refused property request is an answer too and uses up the oldest pending write. Refusals of
  // other kinds leave the queue alone.
  if (m.kind == RequestKind<request::SetProperties>() && !writes_.empty()) {
    const PendingWrite write = std::move(writes_.front());
    writes_.pop_front();
    if (SharedTable* table = TableOf(write.actor); table && !write.compareAndSet) table->Release(write.keys);
    // Unlike a failed compare-and-set, this is not tried again, and the raises waiting behind it
    // are dropped.
    if (write.raise) raiseBacklog_.erase({write.actor, *write.raise});
  }
  spdlog::warn("net: the relay refused request {}: {}", m.kind, m.reason);
  Notify([&](NetworkListener& l) { l.OnRefused(m.kind, m.reason); });
}

}  // namespace engine::net
