/*
 * Holds the relay's rooms and answers each client request. Connect must come before Handle, which
 * looks up the peer and passes the message to the On overload for its type; that checks the
 * request, changes the room and sends events through the outbox. Peers point directly at their
 * Room, and Enter and Leave keep that pointer, the member list and the host in step. Transforms
 * take a slower path: they are stored at once but go out only when FlushTransforms is called.
 */
#include "engine/net/RelayCore.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/net/Limits.h"

namespace engine::net {
namespace {

constexpr std::int32_t kMaxSceneNumber = 1023;
// Limits the log lines one peer can cause; refusals beyond it are still counted and answered.
constexpr std::uint32_t kLoggedRefusals = 20;
// Reported to the client as the request kind when a rejected message has no kind that could be
// read.
constexpr std::uint8_t kUnknownKind = 255;

// The kind of a request is its position in the ClientMessage variant, the same number Handle
// stores from message.index(), so reordering the variant changes the numbers sent in Refused.
template <typename T>
constexpr std::size_t KindOf() {
  return ClientMessage(std::in_place_type<T>).index();
}

// Another player's table may only be raised: every written key an int one above its expected
// value, or 1 where it must not exist yet (kill counts the victim or a teammate raises).
bool IsRaiseByOne(const request::SetProperties& m) {
  // Equal counts, with the lookups below, mean each written key has exactly one condition and no
  // condition concerns an unwritten key. Writing kills = 4 with expected kills = 3 passes; adding
  // a second expected key makes it 2 against 1 and fails.
  if (m.expected.size() + m.absent.size() != m.values.size()) return false;
  for (const auto& [key, value] : m.values) {
    const auto* raised = std::get_if<std::int32_t>(&value);
    if (!raised) return false;
    if (std::find(m.absent.begin(), m.absent.end(), key) != m.absent.end()) {
      if (*raised != 1) return false;
      continue;
    }
    auto it = m.expected.find(key);
    const auto* before = it == m.expected.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    // The maximum is tested before adding one, because overflowing a signed int is undefined
    // behaviour.
    if (!before || *before == std::numeric_limits<std::int32_t>::max() || *raised != *before + 1) return false;
  }
  return true;
}

}  // namespace

// The seed fixes the sequence of picks JoinRandomRoom makes, so equal seeds and equal requests can
// be replayed.
RelayCore::RelayCore(std::size_t maxRooms, RelayOutbox& outbox, RelayStats& stats, std::uint64_t seed)
    : maxRooms_(maxRooms), outbox_(outbox), stats_(stats), random_(seed) {}

void RelayCore::Connect(PeerId peer) {
  peers_[peer] = Peer{};
  Send(peer, event::Welcome{});
}

// Leave runs while the entry still exists, since it reads the peer's room and actor number from
// it.
void RelayCore::Disconnect(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  Leave(it->second);
  peers_.erase(it);
}

const Room* RelayCore::FindRoom(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : it->second.get();
}

// Messages from a peer that is not connected are dropped without an answer. currentKind_ is set
// before the visit because the handlers pass it to Refuse.
void RelayCore::Handle(PeerId id, const ClientMessage& message) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  currentKind_ = message.index();
  std::visit([&](const auto& m) { On(id, it->second, m); }, message);
}

void RelayCore::Send(PeerId to, const ServerMessage& message) { Send(std::vector<PeerId>{to}, message); }

// An empty list is normal: a lone member's broadcast to the others has no receivers.
void RelayCore::Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable) {
  if (to.empty()) return;
  outbox_.Send(to, message, reliable);
}

void RelayCore::Fail(PeerId id, JoinAttempt attempt, std::int32_t code, const std::string& message) {
  stats_.joinFailures.fetch_add(1, std::memory_order_relaxed);
  spdlog::info("peer {}: {} failed: {}", id, attempt == JoinAttempt::Create ? "create" : attempt == JoinAttempt::Join ? "join" : "join random", message);
  Send(id, event::JoinFailed{attempt, code, message});
}

// The 20th refusal is logged together with the notice that logging stops; from the 21st on there
// is no log line, but the client still gets its Refused event.
void RelayCore::Refuse(PeerId id, std::size_t kind, Refusal why, const std::string& reason) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  const std::uint32_t count = ++it->second.refusals;
  if (count <= kLoggedRefusals) spdlog::warn("peer {}: refused request {}: {}", id, kind, reason);
  if (count == kLoggedRefusals) spdlog::warn("peer {}: further refusals are counted, not logged", id);
  stats_.Refused(why);
  Send(id, event::Refused{static_cast<std::uint8_t>(kind), reason});
}

// For requests turned down before they reach a handler. An empty kind equals none of the three
// matchmaking kinds, so it falls through to Refuse as kUnknownKind.
void RelayCore::Reject(PeerId id, std::optional<std::uint8_t> kind, Refusal why, const std::string& reason) {
  // Matchmaking requests get their own failure, so the caller hears exactly one answer.
  if (kind == KindOf<request::CreateRoom>()) return Fail(id, JoinAttempt::Create, kInvalidRequest, reason);
  if (kind == KindOf<request::JoinRoom>()) return Fail(id, JoinAttempt::Join, kInvalidRequest, reason);
  if (kind == KindOf<request::JoinRandomRoom>()) return Fail(id, JoinAttempt::JoinRandom, kInvalidRequest, reason);
  Refuse(id, kind.value_or(kUnknownKind), why, reason);
}

void RelayCore::On(PeerId id, Peer& peer, const request::CreateRoom& m) {
  if (peer.room) return Fail(id, JoinAttempt::Create, kAlreadyInRoom, "already in a room");
  if (m.name.empty()) return Fail(id, JoinAttempt::Create, kInvalidRequest, "empty room name");
  if (m.maxPlayers < 0 || m.maxPlayers > static_cast<std::int32_t>(kMaxPlayersPerRoom))
    return Fail(id, JoinAttempt::Create, kInvalidRequest, "maximum players out of range");
  if (rooms_.contains(m.name)) return Fail(id, JoinAttempt::Create, kRoomExists, "a room with this name exists");
  if (rooms_.size() >= maxRooms_) return Fail(id, JoinAttempt::Create, kTooManyRooms, "the relay is full");
  auto room = std::make_unique<Room>();
  room->name = m.name;
  // Zero asks for the relay's own limit, so maxPlayers is positive from here on.
  room->maxPlayers = m.maxPlayers == 0 ? static_cast<std::int32_t>(kMaxPlayersPerRoom) : m.maxPlayers;
  room->open = m.open;
  room->visible = m.visible;
  // Moving the unique_ptr into the map does not move the Room itself, so this reference, and later
  // each peer.room, stays valid until the room is erased.
  Room& ref = *room;
  rooms_.emplace(m.name, std::move(room));
  stats_.rooms.store(rooms_.size(), std::memory_order_relaxed);
  Enter(id, peer, ref);
}

void RelayCore::On(PeerId id, Peer& peer, const request::JoinRoom& m) {
  if (peer.room) return Fail(id, JoinAttempt::Join, kAlreadyInRoom, "already in a room");
  auto it = rooms_.find(m.name);
  if (it == rooms_.end()) return Fail(id, JoinAttempt::Join, kRoomNotFound, "no such room");
  Room& room = *it->second;
  if (!room.open) return Fail(id, JoinAttempt::Join, kRoomClosed, "room is closed");
  if (room.IsFull()) return Fail(id, JoinAttempt::Join, kRoomFull, "room is full");
  Enter(id, peer, room);
}

// Considers rooms that are open, visible and not full, each equally likely. Hidden rooms can still
// be joined by name.
void RelayCore::On(PeerId id, Peer& peer, const request::JoinRandomRoom&) {
  if (peer.room) return Fail(id, JoinAttempt::JoinRandom, kAlreadyInRoom, "already in a room");
  std::vector<Room*> candidates;
  for (auto& [name, room] : rooms_)
    if (room->open && room->visible && !room->IsFull()) candidates.push_back(room.get());
  if (candidates.empty()) return Fail(id, JoinAttempt::JoinRandom, kNoMatchingRoom, "no open room");
  // Both bounds are inclusive, hence the minus one; the empty case has to return first, or the
  // subtraction would wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  Enter(id, peer, *candidates[pick(random_)]);
}

// Expects a peer that is in no room and a room with space; the callers check this. The newcomer
// gets the Joined snapshot first, then the existing objects, and the others hear of it last.
void RelayCore::Enter(PeerId id, Peer& peer, Room& room) {
  peer.room = &room;
  // Numbers only count up and are not handed out again in the same room: if actor 2 leaves and
  // someone joins a room that had three players, the newcomer is 4.
  peer.actor = room.nextActor++;
  room.members.push_back(Room::Member{id, peer.actor, {}});
  if (room.members.size() == 1) room.hostActor = peer.actor;

  event::Joined joined{room.name, room.maxPlayers, room.open, room.visible, peer.actor, room.hostActor,
                       room.scene, room.properties, {}};
  // The newcomer is already a member, so the list includes its own entry.
  for (const Room::Member& m : room.members) joined.players.push_back(PlayerInfo{m.actor, peers_[m.peer].nickname, m.properties});
  Send(id, joined);

  std::vector<std::pair<std::uint64_t, ViewId>> order;
  for (const auto& [view, object] : room.objects) order.emplace_back(object.order, view);
  // Objects are replayed in the order they were spawned, by their order number, not in the
  // container's order.
  std::sort(order.begin(), order.end());
  for (const auto& [_, view] : order) {
    const Room::Object& o = room.objects.at(view);
    Send(id, event::Spawned{view, o.path, o.owner, o.state});
  }
  Send(room.Peers(peer.actor), event::PlayerEntered{PlayerInfo{peer.actor, peer.nickname, {}}});
}

// Does nothing for a peer outside a room. The peer's own fields are reset first, so the room and
// actor number are copied out beforehand.
void RelayCore::Leave(Peer& peer) {
  Room* room = peer.room;
  if (!room) return;
  const std::int32_t actor = peer.actor;
  peer.room = nullptr;
  peer.actor = 0;
  std::erase_if(room->members, [&](const Room::Member& m) { return m.actor == actor; });
  if (room->members.empty()) {
    // This list holds raw pointers, so the room must be taken off it before being erased, or the
    // next flush would read freed memory.
    std::erase(roomsWithTransforms_, room);
    const std::string name = room->name;  // the key must outlive the node it names
    rooms_.erase(name);
    stats_.rooms.store(rooms_.size(), std::memory_order_relaxed);
    return;
  }
  // The service default: a player's objects go with the player; clients drop theirs on PlayerLeft.
  std::erase_if(room->objects, [&](const auto& entry) { return entry.second.owner == actor; });
  // The new host first, so that handlers of the departure already see who leads.
  if (room->hostActor == actor) {
    // Members are appended with rising actor numbers, so the front one is the lowest: with 1, 2
    // and 3 in the room and host 1 leaving, 2 takes over.
    room->hostActor = room->members.front().actor;  // lowest remaining actor number
    Send(room->Peers(), event::HostChanged{room->hostActor});
  }
  // Room-owned objects stay, because their owner is kRoomOwner and not the departing actor.
  Send(room->Peers(), event::PlayerLeft{actor});
}

void RelayCore::On(PeerId id, Peer& peer, const request::LeaveRoom&) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  Leave(peer);
  Send(id, event::LeftRoom{});
}

// The name is kept even outside a room, where nobody is told; Enter passes it on when the peer
// joins one.
void RelayCore::On(PeerId, Peer& peer, const request::SetNickname& m) {
  peer.nickname = m.nickname;
  if (peer.room) Send(peer.room->Peers(peer.actor), event::NicknameChanged{peer.actor, m.nickname});
}

// Writes all values or none. The target table and the right to write come first, then the size
// limit, then the expected and absent conditions; a failed condition is answered with
// PropertiesRefused instead of Refused.
void RelayCore::On(PeerId id, Peer& peer, const request::SetProperties& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  Room& room = *peer.room;
  PropertyTable* table;
  if (m.actor == kRoomOwner) {
    if (room.hostActor != peer.actor) return Refuse(id, currentKind_, Refusal::HostOnly, "only the host writes room properties");
    table = &room.properties;
  } else {
    Room::Member* target = room.FindMember(m.actor);
    if (!target) return Refuse(id, currentKind_, Refusal::UnknownTarget, "no such player in the room");
    table = &target->properties;
  }
  if (m.values.empty()) return Refuse(id, currentKind_, Refusal::Malformed, "no values");
  if (m.actor != kRoomOwner && m.actor != peer.actor && !IsRaiseByOne(m))
    return Refuse(id, currentKind_, Refusal::OwnerOnly, "another player's table takes only compare-and-set raises by one");
  // Only keys not yet in the table count towards the limit, so a full table still takes new values
  // for its existing keys.
  std::size_t newKeys = 0;
  for (const auto& [key, _] : m.values) newKeys += table->contains(key) ? 0 : 1;
  if (table->size() + newKeys > kMaxTableEntries) return Refuse(id, currentKind_, Refusal::OverLimit, "property table full");

  bool matches = true;
  for (const auto& [key, expected] : m.expected) {
    auto it = table->find(key);
    // An expected key must exist and hold an equal value; a missing key is a mismatch.
    matches = matches && it != table->end() && it->second == expected;
  }
  for (const std::string& key : m.absent) matches = matches && !table->contains(key);
  if (!matches) {
    // Carries the current values of the keys the request set conditions on, so the writer can try
    // again from them. A key left out of the answer does not exist in the table.
    event::PropertiesRefused refused{m.actor, {}};
    auto report = [&](const std::string& key) {
      if (auto it = table->find(key); it != table->end()) refused.current.insert(*it);
    };
    for (const auto& [key, _] : m.expected) report(key);
    for (const std::string& key : m.absent) report(key);
    spdlog::debug("peer {}: compare-and-set on {} did not match", id, m.actor);
    return Send(id, refused);
  }
  for (const auto& [key, value] : m.values) (*table)[key] = value;
  // Everyone, writer included: the writer's echo lets it settle races with other writers.
  Send(room.Peers(), event::PropertiesChanged{m.actor, peer.actor, m.values});
}

// The host is left out of the broadcast. A closed room keeps its members but refuses joins by name
// and is skipped by random ones.
void RelayCore::On(PeerId id, Peer& peer, const request::SetRoomOpen& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  if (peer.room->hostActor != peer.actor) return Refuse(id, currentKind_, Refusal::HostOnly, "only the host opens or closes the room");
  peer.room->open = m.open;
  Send(peer.room->Peers(peer.actor), event::RoomOpenChanged{m.open});
}

void RelayCore::On(PeerId id, Peer& peer, const request::LoadScene& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  if (peer.room->hostActor != peer.actor) return Refuse(id, currentKind_, Refusal::HostOnly, "only the host loads scenes");
  if (m.scene < 0 || m.scene > kMaxSceneNumber) return Refuse(id, currentKind_, Refusal::OverLimit, "scene number out of range");
  Room& room = *peer.room;
  // Remembered so that Joined can tell later arrivals which scene to load.
  room.scene = m.scene;
  // Every peer replaces its whole scene, so the old scene's objects are gone everywhere;
  // a late joiner must not be sent them.
  room.objects.clear();
  // The index stores positions in pendingTransforms, so the two are cleared together; updates for
  // the old scene's objects are dropped with them.
  room.pendingTransforms.clear();
  room.pendingIndex.clear();
  Send(room.Peers(peer.actor), event::SceneLoad{m.scene});
}

void RelayCore::On(PeerId id, Peer& peer, const request::Spawn& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  Room& room = *peer.room;
  // Also holds for room objects: their id comes from the host's range although their owner is
  // kRoomOwner, so the id alone does not tell who owns an object.
  if (ViewActor(m.view) != peer.actor) return Refuse(id, currentKind_, Refusal::OwnerOnly, "view id not in the sender's range");
  if (room.objects.contains(m.view)) return Refuse(id, currentKind_, Refusal::OwnerOnly, "view id in use");
  if (m.path.empty()) return Refuse(id, currentKind_, Refusal::Malformed, "empty resource path");
  if (m.roomObject && room.hostActor != peer.actor) return Refuse(id, currentKind_, Refusal::HostOnly, "only the host spawns room objects");
  if (room.objects.size() >= kMaxObjectsPerRoom) return Refuse(id, currentKind_, Refusal::OverLimit, "too many objects in the room");
  const std::int32_t owner = m.roomObject ? kRoomOwner : peer.actor;
  // The rising order number is what lets Enter replay the spawns in sequence.
  room.objects.emplace(m.view, Room::Object{m.path, owner, m.state, room.nextObjectOrder++});
  Send(room.Peers(peer.actor), event::Spawned{m.view, m.path, owner, m.state});
}

void RelayCore::On(PeerId id, Peer& peer, const request::Remove& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  Room& room = *peer.room;
  auto it = room.objects.find(m.view);
  if (it == room.objects.end()) {
    // One of the sender's own objects that a scene load already cleared: nothing to do.
    if (ViewActor(m.view) == peer.actor) return;
    return Refuse(id, currentKind_, Refusal::UnknownTarget, "no such object");
  }
  const std::int32_t owner = it->second.owner;
  const bool isHost = room.hostActor == peer.actor;
  // Allowed are the owner itself, and the host for room objects or for objects whose owner is no
  // longer a member.
  const bool allowed = owner == peer.actor || (isHost && (owner == kRoomOwner || !room.FindMember(owner)));
  if (!allowed) return Refuse(id, currentKind_, Refusal::OwnerOnly, "only the owner removes an object");
  room.objects.erase(it);
  Send(room.Peers(peer.actor), event::Removed{m.view});
}

void RelayCore::On(PeerId id, Peer& peer, const request::Rpc& m) {
  if (!peer.room) return Refuse(id, currentKind_, Refusal::NotInRoom, "not in a room");
  Room& room = *peer.room;
  // Scene views are accepted unchecked, because the room records only spawned objects.
  if (!IsSceneView(m.view) && !room.objects.contains(m.view)) return Refuse(id, currentKind_, Refusal::UnknownTarget, "no such object");
  for (const Value& arg : m.args) {
    // Any number below nextActor has been given out in this room, so a player who has since left
    // may still be named. With nextActor at 4, actor 3 passes and 4 is refused.
    if (const auto* player = std::get_if<PlayerRef>(&arg); player && (player->actor < kNoPlayer || player->actor >= room.nextActor))
      return Refuse(id, currentKind_, Refusal::UnknownTarget, "player argument names no player of the room");
  }
  event::Rpc out{m.view, m.name, peer.actor, m.args};
  if (m.target == RpcTarget::All) {
    // The sender is skipped since its client has already run its own handlers for a call to All.
    Send(room.Peers(peer.actor), out);
  } else {
    Room::Member* host = room.FindMember(room.hostActor);
    // The lookup finds a member because hostActor names one as long as the room exists: Enter sets
    // it for the first member and Leave replaces it when the host goes.
    Send(host->peer, out);
  }
}

// Entries are judged one by one, so one bad entry is counted as dropped while the rest of the
// message still applies.
void RelayCore::On(PeerId, Peer& peer, const request::Transforms& m) {
  if (!peer.room) return;  // unreliable traffic racing a leave; nothing to answer
  Room& room = *peer.room;
  const bool isHost = room.hostActor == peer.actor;
  for (const TransformEntry& e : m.entries) {
    auto it = room.objects.find(e.view);
    if (it == room.objects.end()) {  // removed while the update was in flight
      stats_.transformsDropped.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    if (it->second.owner != peer.actor && !(isHost && it->second.owner == kRoomOwner)) {
      // Counted, not logged one by one: the relay logs a summary of these.
      stats_.transformsDropped.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    // Stored at once, ahead of the flush, so a peer joining now is sent the object at its latest
    // position.
    it->second.state = e.state;
    // Keeps one pending entry per object. The first update for a view is appended and its position
    // remembered; a second one before the flush overwrites that slot, so only the newest state
    // goes out.
    auto [slot, fresh] = room.pendingIndex.try_emplace(e.view, room.pendingTransforms.size());
    if (fresh) room.pendingTransforms.push_back(Room::PendingTransform{peer.actor, e});
    else room.pendingTransforms[slot->second] = Room::PendingTransform{peer.actor, e};
  }
  // Each room is listed once, however many messages arrive between two flushes.
  if (!room.pendingTransforms.empty() && std::find(roomsWithTransforms_.begin(), roomsWithTransforms_.end(), &room) == roomsWithTransforms_.end())
    roomsWithTransforms_.push_back(&room);
}

// Sends each member the updates gathered since the last flush, unreliably, as the next flush
// carries newer ones anyway for objects that keep moving.
void RelayCore::FlushTransforms() {
  for (Room* room : roomsWithTransforms_) {
    for (const Room::Member& member : room->members) {
      event::Transforms batch;
      for (const Room::PendingTransform& p : room->pendingTransforms) {
        // A member does not get back what it sent itself. The object is looked up again because
        // Remove and Leave erase objects without touching the pending entries.
        if (p.actor == member.actor || !room->objects.contains(p.entry.view)) continue;
        batch.entries.push_back(p.entry);
        // A full batch is sent and emptied at once. With a limit of N, 2N + 1 entries go out as N,
        // N and 1, and exactly N leave nothing for the send after the loop.
        if (batch.entries.size() == kMaxTransformsPerBatch) {
          Send({member.peer}, batch, false);
          batch.entries.clear();
        }
      }
      if (!batch.entries.empty()) Send({member.peer}, batch, false);
    }
    room->pendingTransforms.clear();
    room->pendingIndex.clear();
  }
  // Emptied only after the loop, as it is being iterated; the next accepted transform lists its
  // room again.
  roomsWithTransforms_.clear();
}

}  // namespace engine::net
