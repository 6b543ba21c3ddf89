/*
 * Drives the relay's room logic directly, without sockets or threads, and checks which messages it
 * hands out and to whom. Each test feeds requests to RelayCore through Connect, Handle and
 * Disconnect; the core answers through RecordingOutbox, which stores them in order, and counts in
 * RelayStats. Fill prepares a room and clears the stored messages, so a test sees just what its
 * own requests caused. Transforms are the exception to the immediate answer: they wait in the core
 * until FlushTransforms is called.
 */
#include "engine/net/RelayCore.h"

#include <gtest/gtest.h>

#include "engine/net/Limits.h"

using namespace engine::net;

namespace {

struct Sent {
  std::vector<PeerId> to;
  ServerMessage message;
  bool reliable;
};

class RecordingOutbox : public RelayOutbox {
 public:
  void Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable) override {
    sent.push_back({to, message, reliable});
  }
  // Picks out the messages of one type, with their recipients, in the order they were sent. The
  // result holds copies, so it stays usable after sent is cleared but does not show later
  // messages.
  template <typename T>
  std::vector<std::pair<std::vector<PeerId>, T>> Of() const {
    std::vector<std::pair<std::vector<PeerId>, T>> out;
    for (const Sent& s : sent)
      if (const T* m = std::get_if<T>(&s.message)) out.emplace_back(s.to, *m);
    return out;
  }
  std::vector<Sent> sent;
};

// A room "R" whose peers 1..n joined in order, so peer k has actor k.
class RelayCoreTest : public ::testing::Test {
 protected:
  // Peers join one after another, which is what makes peer and actor numbers equal; several tests
  // rely on that. The room has 8 places, so n must not exceed 8. The recorded messages are cleared
  // at the end, but the counters in stats are not.
  void Fill(int n) {
    for (PeerId p = 1; p <= static_cast<PeerId>(n); ++p) core.Connect(p);
    core.Handle(1, request::CreateRoom{"R", 8, true, true});
    for (PeerId p = 2; p <= static_cast<PeerId>(n); ++p) core.Handle(p, request::JoinRoom{"R"});
    out.sent.clear();
  }
  RelayStats stats;
  RecordingOutbox out;
  // Declared after out and stats because it is built on them and has to be destroyed before them.
  // The 10 is the limit on rooms.
  RelayCore core{10, out, stats};
};

TEST_F(RelayCoreTest, HostLeavingHandsOverToLowestRemainingActor) {
  Fill(4);
  // Actor 2 is not the host, so its departure must not announce a new one. It also leaves a gap,
  // so when actor 1 goes the lowest remaining actor is 3, not 2.
  core.Disconnect(2);
  EXPECT_TRUE(out.Of<event::HostChanged>().empty());
  core.Handle(1, request::LeaveRoom{});
  const auto changes = out.Of<event::HostChanged>();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second.actor, 3);
  EXPECT_EQ(changes[0].first, (std::vector<PeerId>{3, 4}));
  // Everyone hears who leads before who left, so handlers of the departure see the new host.
  EXPECT_TRUE(std::holds_alternative<event::HostChanged>(out.sent[out.sent.size() - 3].message));
  EXPECT_TRUE(std::holds_alternative<event::PlayerLeft>(out.sent[out.sent.size() - 2].message));
  EXPECT_EQ(core.FindRoom("R")->hostActor, 3);
}

TEST_F(RelayCoreTest, CompareAndSetAppliesOnlyOnMatch) {
  Fill(2);
  const auto kills = [](std::int32_t v) { return PropertyTable{{"kills", v}}; };
  // The fields are the actor whose table is written, the new values, the values expected to be
  // there now, and the keys that must not exist yet. With the last two empty, as here, the owner's
  // write is unconditional.
  core.Handle(2, request::SetProperties{2, kills(1), {}, {}});
  // Peer 1 writes to actor 2's table with the form of a raise from 0 to 1, which is permitted for
  // another player, but kills is already 1. The comparison fails, and the refusal carries the
  // current value.
  core.Handle(1, request::SetProperties{2, kills(1), kills(0), {}});
  core.Handle(2, request::SetProperties{2, kills(2), kills(1), {}});
  // A key that does not exist fails the comparison even against 0, and the refusal then has no
  // current value to report.
  core.Handle(2, request::SetProperties{2, kills(9), {{"missing", std::int32_t{0}}}, {}});
  core.Handle(2, request::SetProperties{2, kills(9), {}, {"kills"}});  // must not exist yet

  const auto refused = out.Of<event::PropertiesRefused>();
  ASSERT_EQ(refused.size(), 3u);
  // The refusal goes back to the writer alone, whereas an applied change is sent to both members.
  EXPECT_EQ(refused[0].first, std::vector<PeerId>{1});
  EXPECT_EQ(refused[0].second.current, kills(1));
  EXPECT_TRUE(refused[1].second.current.empty());
  EXPECT_EQ(refused[2].second.current, kills(2));
  const auto changed = out.Of<event::PropertiesChanged>();
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[1].first, (std::vector<PeerId>{1, 2}));  // the writer hears its echo
  EXPECT_EQ(changed[1].second.by, 2);
  // members[1] is actor 2, the second to join. Its value is 2, so neither refused write of 9 left
  // a trace.
  EXPECT_EQ(core.FindRoom("R")->members[1].properties.at("kills"), Value(std::int32_t{2}));
}

// Another player's table takes only raises by one (a victim crediting its killer, a teammate
// counting a kill); its owner writes it freely.
TEST_F(RelayCoreTest, OtherPlayersTablesTakeOnlyRaisesByOne) {
  Fill(2);
  // The starting point for the cases: kills is 3. The refused cases leave it at 3, so the raise to
  // 4 near the end still finds the value it expects; reordering the cases could break that.
  core.Handle(2, request::SetProperties{2, {{"kills", std::int32_t{3}}, {"isDead", std::int32_t{0}}}, {}, {}});
  struct Case {
    const char* what;
    request::SetProperties write;
    bool applied;
  };
  const Case cases[] = {
      {"plain write", {2, {{"kills", std::int32_t{4}}}, {}, {}}, false},
      {"raise by two", {2, {{"kills", std::int32_t{5}}}, {{"kills", std::int32_t{3}}}, {}}, false},
      {"lowering", {2, {{"kills", std::int32_t{2}}}, {{"kills", std::int32_t{3}}}, {}}, false},
      {"a float", {2, {{"kills", 4.0f}}, {{"kills", std::int32_t{3}}}, {}}, false},
      {"a second key unchecked", {2, {{"kills", std::int32_t{4}}, {"isDead", std::int32_t{1}}}, {{"kills", std::int32_t{3}}}, {}}, false},
      {"new key other than 1", {2, {{"PlayerKills", std::int32_t{2}}}, {}, {"PlayerKills"}}, false},
      {"raise by one", {2, {{"kills", std::int32_t{4}}}, {{"kills", std::int32_t{3}}}, {}}, true},
      {"first raise of a missing key", {2, {{"PlayerKills", std::int32_t{1}}}, {}, {"PlayerKills"}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    out.sent.clear();
    core.Handle(1, k.write);
    EXPECT_EQ(out.Of<event::PropertiesChanged>().size(), k.applied ? 1u : 0u);
    // These writes break the ownership rule, so they are answered with Refused and not with the
    // PropertiesRefused that a failed comparison gives.
    EXPECT_EQ(out.Of<event::Refused>().size(), k.applied ? 0u : 1u);
  }
  // Six of the eight cases are refused, and each has to be counted under this reason.
  EXPECT_EQ(stats.refused[static_cast<std::size_t>(Refusal::OwnerOnly)].load(), 6u);
}

TEST_F(RelayCoreTest, TablesStayWithinTheirBound) {
  Fill(1);
  PropertyTable full;
  // Fills the table exactly to its limit in one write, so the next new key is the first one too
  // many.
  for (std::size_t i = 0; i < kMaxTableEntries; ++i) full[std::string("k").append(std::to_string(i))] = std::int32_t{0};
  core.Handle(1, request::SetProperties{1, full, {}, {}});
  core.Handle(1, request::SetProperties{1, {{"k0", std::int32_t{5}}}, {}, {}});   // overwrite: fine
  core.Handle(1, request::SetProperties{1, {{"extra", std::int32_t{5}}}, {}, {}});  // a new key: refused
  // The two changes are the full table and the overwrite of k0: the bound counts keys, not writes.
  EXPECT_EQ(out.Of<event::PropertiesChanged>().size(), 2u);
  EXPECT_EQ(out.Of<event::Refused>().size(), 1u);
}

TEST_F(RelayCoreTest, LateJoinerGetsObjectsInSpawnOrderWithoutTheLeaversOnes) {
  Fill(3);
  core.Handle(2, request::Spawn{MakeViewId(2, 1), "PhotonPrefabs/PhotonNetworkPlayer", false, {}});
  core.Handle(1, request::Spawn{MakeViewId(1, 1), "Spawners/PortalHolder", true, {}});
  core.Handle(3, request::Spawn{MakeViewId(3, 1), "PhotonPrefabs/PhotonPlayer", false, {}});
  // Spawned by the host for itself, so it goes when the host leaves. The earlier spawn of peer 1
  // is marked as a room object by the true flag and outlives its creator.
  core.Handle(1, request::Spawn{MakeViewId(1, 2), "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(1, request::LeaveRoom{});  // the host goes: its ship goes, the room object stays
  out.sent.clear();
  core.Connect(9);
  core.Handle(9, request::JoinRoom{"R"});
  const auto spawned = out.Of<event::Spawned>();
  std::vector<ViewId> order;
  for (const auto& [to, m] : spawned) order.push_back(m.view);
  EXPECT_EQ(order, (std::vector<ViewId>{MakeViewId(2, 1), MakeViewId(1, 1), MakeViewId(3, 1)}));
  // The room object's id was made with actor 1, but its owner is reported as the room, so
  // ownership cannot be read from the id alone.
  EXPECT_EQ(spawned[1].second.owner, kRoomOwner);
}

TEST_F(RelayCoreTest, TransformsGoOutOncePerFlushPerPeerLatestOnly) {
  Fill(3);
  const ViewId ship = MakeViewId(1, 1), other = MakeViewId(2, 1);
  core.Handle(1, request::Spawn{ship, "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(2, request::Spawn{other, "PhotonPrefabs/PhotonPlayer", false, {}});
  out.sent.clear();
  // Two updates for the same ship before one flush: just the later state, {2, 2, 0}, may go out.
  core.Handle(1, request::Transforms{{{ship, {1, 1, 0}}}});
  core.Handle(1, request::Transforms{{{ship, {2, 2, 0}}}});
  core.Handle(2, request::Transforms{{{other, {3, 3, 0}}, {ship, {99, 99, 0}}}});  // the second is not 2's
  core.FlushTransforms();
  const auto batches = out.Of<event::Transforms>();
  // One batch for each peer: peer 1 gets the ship of actor 2, peer 2 gets the ship of actor 1, and
  // peer 3 gets both.
  ASSERT_EQ(batches.size(), 3u);
  for (const auto& [to, m] : batches) {
    ASSERT_EQ(to.size(), 1u);
    for (const TransformEntry& e : m.entries) {
      // The cast is valid because Fill gives peer k the actor number k.
      EXPECT_NE(ViewActor(e.view), static_cast<std::int32_t>(to[0])) << "no echo to the owner";
      if (e.view == ship) {
        EXPECT_EQ(e.state, (TransformState{2, 2, 0}));
      }
    }
  }
  EXPECT_EQ(batches[2].second.entries.size(), 2u);  // peer 3 hears both owners in one batch
  EXPECT_EQ(stats.transformsDropped.load(), 1u);
  for (const Sent& s : out.sent) EXPECT_FALSE(s.reliable);
  out.sent.clear();
  // Nothing has moved since the last flush, so a second one must send nothing.
  core.FlushTransforms();
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(RelayCoreTest, EmptyRoomIsGoneAndItsNameFree) {
  Fill(2);
  core.Disconnect(1);
  core.Disconnect(2);
  EXPECT_EQ(core.RoomCount(), 0u);
  core.Connect(5);
  core.Handle(5, request::CreateRoom{"R", 4, true, true});
  // Actor numbers start again at 1, which shows that this is a new room and not the old one
  // revived.
  EXPECT_EQ(out.Of<event::Joined>().back().second.localActor, 1);
}

TEST_F(RelayCoreTest, RoomLimitAndSizeAreEnforced) {
  // A separate core that admits a single room, recording into the same outbox and counters as the
  // fixture's core.
  RelayCore small(1, out, stats);
  small.Connect(1);
  small.Connect(2);
  // A room for 99 players is refused as invalid and must not use up the single room allowed; the
  // next request, with the same name and 4 places, then succeeds, and only "B" meets the room
  // limit.
  small.Handle(1, request::CreateRoom{"A", 99, true, true});
  small.Handle(1, request::CreateRoom{"A", 4, true, true});
  small.Handle(2, request::CreateRoom{"B", 4, true, true});
  const auto failed = out.Of<event::JoinFailed>();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].second.code, kInvalidRequest);
  EXPECT_EQ(failed[1].second.code, kTooManyRooms);
  EXPECT_EQ(stats.joinFailures.load(), 2u);
}

// Every peer replaces its scene on a load, so the old scene's objects must not reach a late
// joiner; the owners' removals that follow find nothing and are not refused.
TEST_F(RelayCoreTest, SceneLoadClearsTheRoomsObjects) {
  Fill(2);
  core.Handle(1, request::Spawn{MakeViewId(1, 1), "Spawners/PortalHolder", true, {}});
  core.Handle(2, request::Spawn{MakeViewId(2, 1), "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(1, request::LoadScene{8});
  core.Handle(2, request::Remove{MakeViewId(2, 1)});
  core.Handle(1, request::Remove{MakeViewId(1, 1)});
  EXPECT_TRUE(out.Of<event::Refused>().empty());
  out.sent.clear();
  core.Connect(9);
  core.Handle(9, request::JoinRoom{"R"});
  EXPECT_TRUE(out.Of<event::Spawned>().empty());
  // The late joiner learns the current scene, 8, from its Joined message, since it was not there
  // for the load.
  EXPECT_EQ(out.Of<event::Joined>().at(0).second.scene, 8);
}

// A death without a killer passes "no player"; a number past the room's actors is refused.
TEST_F(RelayCoreTest, RemoteCallsCarryNoPlayer) {
  Fill(2);
  core.Handle(1, request::Rpc{1, "RPC_MostrarKill", RpcTarget::All, {PlayerRef{kNoPlayer}}});
  // The room has had two actors, so 3 refers to nobody and the call is refused as a whole.
  core.Handle(1, request::Rpc{1, "RPC_MostrarKill", RpcTarget::All, {PlayerRef{3}}});
  ASSERT_EQ(out.Of<event::Rpc>().size(), 1u);
  EXPECT_EQ(out.Of<event::Rpc>()[0].second.args, (Arguments{PlayerRef{kNoPlayer}}));
  EXPECT_EQ(out.Of<event::Refused>().size(), 1u);
}

TEST_F(RelayCoreTest, BatchesHoldAtMostTheBatchBound) {
  Fill(2);
  request::Transforms moves;
  for (std::uint32_t i = 1; i <= 100; ++i) {
    // Each object is spawned before its transform is sent, because the relay drops transforms for
    // objects it does not know.
    core.Handle(1, request::Spawn{MakeViewId(1, i), "PhotonPrefabs/Granada", false, {}});
    if (moves.entries.size() < kMaxTransformsPerBatch) moves.entries.push_back({MakeViewId(1, i), {1, 1, 0}});
    // A request is sent as soon as it is full, and once more at i == 100 for whatever is left
    // over, so all 100 moves are handed in whatever the bound is.
    if (moves.entries.size() == kMaxTransformsPerBatch || i == 100) {
      core.Handle(1, moves);
      moves.entries.clear();
    }
  }
  out.sent.clear();
  core.FlushTransforms();
  std::size_t total = 0;
  for (const auto& [to, m] : out.Of<event::Transforms>()) {
    EXPECT_LE(m.entries.size(), kMaxTransformsPerBatch);
    total += m.entries.size();
  }
  // Peer 1 owns the objects and gets no echo, so peer 2 is the only recipient, and a total of 100
  // means that splitting into batches neither lost nor repeated an entry.
  EXPECT_EQ(total, 100u);
}

}  // namespace
