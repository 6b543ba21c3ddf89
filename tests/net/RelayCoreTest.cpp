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
  void Fill(int n) {
    for (PeerId p = 1; p <= static_cast<PeerId>(n); ++p) core.Connect(p);
    core.Handle(1, request::CreateRoom{"R", 8, true, true});
    for (PeerId p = 2; p <= static_cast<PeerId>(n); ++p) core.Handle(p, request::JoinRoom{"R"});
    out.sent.clear();
  }
  RelayStats stats;
  RecordingOutbox out;
  RelayCore core{10, out, stats};
};

TEST_F(RelayCoreTest, HostLeavingHandsOverToLowestRemainingActor) {
  Fill(4);
  core.Disconnect(2);
  EXPECT_TRUE(out.Of<event::HostChanged>().empty());
  core.Handle(1, request::LeaveRoom{});
  const auto changes = out.Of<event::HostChanged>();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second.actor, 3);
  EXPECT_EQ(changes[0].first, (std::vector<PeerId>{3, 4}));
  // Everyone is told who left before who leads.
  EXPECT_TRUE(std::holds_alternative<event::PlayerLeft>(out.sent[out.sent.size() - 3].message));
  EXPECT_EQ(core.FindRoom("R")->hostActor, 3);
}

TEST_F(RelayCoreTest, CompareAndSetAppliesOnlyOnMatch) {
  Fill(2);
  core.Handle(1, request::SetProperties{2, {{"kills", std::int32_t{1}}}, {}});
  core.Handle(1, request::SetProperties{2, {{"kills", std::int32_t{2}}}, {{"kills", std::int32_t{0}}}});
  core.Handle(2, request::SetProperties{2, {{"kills", std::int32_t{2}}}, {{"kills", std::int32_t{1}}}});
  core.Handle(1, request::SetProperties{2, {{"kills", std::int32_t{9}}}, {{"missing", std::int32_t{0}}}});

  const auto refused = out.Of<event::PropertiesRefused>();
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].first, std::vector<PeerId>{1});
  EXPECT_EQ(refused[0].second.current, (PropertyTable{{"kills", std::int32_t{1}}}));
  EXPECT_TRUE(refused[1].second.current.empty());
  const auto changed = out.Of<event::PropertiesChanged>();
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[1].first, (std::vector<PeerId>{1, 2}));  // the writer hears its echo
  EXPECT_EQ(changed[1].second.by, 2);
  EXPECT_EQ(core.FindRoom("R")->members[1].properties.at("kills"), Value(std::int32_t{2}));
}

TEST_F(RelayCoreTest, TablesStayWithinTheirBound) {
  Fill(1);
  PropertyTable full;
  for (std::size_t i = 0; i < kMaxTableEntries; ++i) full[std::string("k").append(std::to_string(i))] = std::int32_t{0};
  core.Handle(1, request::SetProperties{1, full, {}});
  core.Handle(1, request::SetProperties{1, {{"k0", std::int32_t{5}}}, {}});   // overwrite: fine
  core.Handle(1, request::SetProperties{1, {{"extra", std::int32_t{5}}}, {}});  // a new key: refused
  EXPECT_EQ(out.Of<event::PropertiesChanged>().size(), 2u);
  EXPECT_EQ(out.Of<event::Refused>().size(), 1u);
}

TEST_F(RelayCoreTest, LateJoinerGetsObjectsInSpawnOrderWithoutTheLeaversOnes) {
  Fill(3);
  core.Handle(2, request::Spawn{MakeViewId(2, 1), "PhotonPrefabs/PhotonNetworkPlayer", false, {}});
  core.Handle(1, request::Spawn{MakeViewId(1, 1), "Spawners/PortalHolder", true, {}});
  core.Handle(3, request::Spawn{MakeViewId(3, 1), "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(1, request::Spawn{MakeViewId(1, 2), "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(1, request::LeaveRoom{});  // the host goes: its ship goes, the room object stays
  out.sent.clear();
  core.Connect(9);
  core.Handle(9, request::JoinRoom{"R"});
  const auto spawned = out.Of<event::Spawned>();
  std::vector<ViewId> order;
  for (const auto& [to, m] : spawned) order.push_back(m.view);
  EXPECT_EQ(order, (std::vector<ViewId>{MakeViewId(2, 1), MakeViewId(1, 1), MakeViewId(3, 1)}));
  EXPECT_EQ(spawned[1].second.owner, kRoomOwner);
}

TEST_F(RelayCoreTest, TransformsGoOutOncePerFlushPerPeerLatestOnly) {
  Fill(3);
  const ViewId ship = MakeViewId(1, 1), other = MakeViewId(2, 1);
  core.Handle(1, request::Spawn{ship, "PhotonPrefabs/PhotonPlayer", false, {}});
  core.Handle(2, request::Spawn{other, "PhotonPrefabs/PhotonPlayer", false, {}});
  out.sent.clear();
  core.Handle(1, request::Transforms{{{ship, {1, 1, 0}}}});
  core.Handle(1, request::Transforms{{{ship, {2, 2, 0}}}});
  core.Handle(2, request::Transforms{{{other, {3, 3, 0}}, {ship, {99, 99, 0}}}});  // the second is not 2's
  core.FlushTransforms();
  const auto batches = out.Of<event::Transforms>();
  ASSERT_EQ(batches.size(), 3u);
  for (const auto& [to, m] : batches) {
    ASSERT_EQ(to.size(), 1u);
    for (const TransformEntry& e : m.entries) {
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
  EXPECT_EQ(out.Of<event::Joined>().back().second.localActor, 1);
}

TEST_F(RelayCoreTest, RoomLimitAndSizeAreEnforced) {
  RelayCore small(1, out, stats);
  small.Connect(1);
  small.Connect(2);
  small.Handle(1, request::CreateRoom{"A", 99, true, true});
  small.Handle(1, request::CreateRoom{"A", 4, true, true});
  small.Handle(2, request::CreateRoom{"B", 4, true, true});
  const auto failed = out.Of<event::JoinFailed>();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].second.code, kInvalidRequest);
  EXPECT_EQ(failed[1].second.code, kTooManyRooms);
}

}  // namespace
