/*
 * Runs a real relay on a background thread and connects two peers to it over loopback, then checks
 * that objects, remote calls, transforms and removals made by peer A show up on peer B. The
 * fixture's constructor binds the relay, connects both clients, lets A create the room and then
 * lets B join it. After that, client and world work advances inside Pump, which services both
 * sessions and steps the shared world until a condition holds. A test therefore changes something
 * on A and pumps until CopyOnB, B's client record or a handler's recorded calls show the result.
 * The last test needs no relay: it binds a view that existed before its session.
 */
#include "engine/net/NetworkView.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/RelayServer.h"
#include "engine/net/RpcReceiver.h"

using namespace engine;
using namespace engine::net;
using namespace std::chrono_literals;

namespace {

// Records the calls its handlers receive.
class Ship : public Component, public RpcReceiver {
 public:
  void Awake() override {
    RegisterRpc("RPC_DesativarSprite", &Ship::RPC_DesativarSprite);
    RegisterRpc("RPC_MostrarKill", &Ship::RPC_MostrarKill);
  }
  void RPC_DesativarSprite(bool id) { shown.push_back(id); }
  // A null killer is stored as -1, so a test can tell "called without a player" from "not called".
  void RPC_MostrarKill(const NetPlayer* killer) { killers.push_back(killer ? killer->actor : -1); }
  std::vector<bool> shown;
  std::vector<int> killers;
};

// A second component answering to one of the same names.
class Trail : public Component, public RpcReceiver {
 public:
  void Awake() override { RegisterRpc("RPC_DesativarSprite", &Trail::RPC_DesativarSprite); }
  // True adds 1 and false adds 10, so one number shows both the argument and the count: a single
  // false call leaves 10, and a repeat would leave 20.
  void RPC_DesativarSprite(bool id) { calls += id ? 1 : 10; }
  int calls = 0;
};

// The flags are set by callbacks and never cleared, so Pump can poll them without missing the
// moment they change.
class Joined : public NetworkListener {
 public:
  void OnConnectedToMaster() override { connected = true; }
  void OnJoinedRoom() override { joined = true; }
  bool connected = false, joined = false;
};

// Two peers in one room of an in-process relay, sharing one world: each peer's copies are
// the objects its own session made.
class NetworkViewTest : public ::testing::Test {
 protected:
  NetworkViewTest() : server_(Config()) {
    // The prefabs are static because the fixture is built anew for each test while the registry's
    // pointers have to stay valid between tests.
    static const Prefab ship("PhotonPlayer", [](GameObject& root) {
      root.AddComponent<NetworkView>();
      root.AddComponent<Ship>();
      root.AddComponent<Trail>();
    });
    PrefabRegistry::Add("PhotonPrefabs/PhotonPlayer", ship);  // the registry keeps a pointer
    // A ship whose shield, a child, is driven by remote calls through the ship's view.
    static const Prefab shielded("PhotonPlayerArena", [](GameObject& root) {
      // This builder adds no NetworkView itself, yet the test that uses it expects to find one on
      // the root.
      root.AddComponent<Ship>();
      GameObject& shield = World::Current()->CreateObject("Shield", &root.transform());
      shield.AddComponent<Trail>();
    });
    PrefabRegistry::Add("PhotonPrefabs/PhotonPlayerArena", shielded);
    // Bind comes before the relay thread starts and before Port() is read below, because the
    // configuration asks for port 0 and the real number is known only once the socket is bound.
    EXPECT_TRUE(server_.Bind());
    thread_ = std::thread([this] { server_.Run(stop_); });
    for (NetworkClient* c : {&a_, &b_}) {
      // The comparison serves as the index: false gives joined_[0] for a_, true gives joined_[1]
      // for b_.
      c->AddListener(&joined_[c == &b_]);
      c->Connect("127.0.0.1", server_.Port());
      c->SetTransformInterval(0.01);
    }
    Pump([&] { return joined_[0].connected && joined_[1].connected; });
    a_.CreateRoom("SERVER_1", RoomOptions{4, true, true});
    // A has to be in the room before B asks to join it, otherwise the name might not exist yet at
    // the relay.
    Pump([&] { return joined_[0].joined; });
    b_.JoinRoom("SERVER_1");
    // B's own join is not enough: waiting until A lists two players means A also knows of B, so
    // calls that name B's actor can be made from the first line of a test.
    Pump([&] { return joined_[1].joined && a_.Players().size() == 2; });
  }
  ~NetworkViewTest() override {
    a_.Disconnect();  // so the relay's goodbye need not wait for them
    b_.Disconnect();
    // The thread uses server_ and stop_ through this, so it is told to stop and joined before any
    // member is destroyed. Destroying a std::thread that is still joinable would end the program.
    stop_ = true;
    thread_.join();
  }
  static RelayConfig Config() {
    RelayConfig c;
    c.port = 0;
    // The relay's 5 ms tick is shorter than the clients' 10 ms send interval, so it adds little
    // delay to the transform tests.
    c.transformTickMs = 5;
    return c;
  }
  template <typename Done>
  bool Pump(Done done) {
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      sessionA_.Service();
      sessionB_.Service();
      world_.Frame(0.01);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // The copy that peer B's session made of A's object.
  GameObject* CopyOnB(ViewId view) {
    // Looked up afresh on each call, and null both before the spawn reaches B and after the object
    // is removed, so tests can poll for either.
    NetworkView* v = sessionB_.FindView(view);
    return v ? &v->gameObject() : nullptr;
  }

  // Declaration order matters here: the clients come before the sessions built on them, and
  // destruction runs in reverse, so the sessions go first and the world last.
  World world_;
  RelayServer server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  NetworkClient a_, b_;
  Joined joined_[2];
  NetworkSession sessionA_{a_};
  NetworkSession sessionB_{b_};
};

TEST_F(NetworkViewTest, CopiesKnowTheirOwnerAndOnlyTheOwnerCountsAsMine) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{1, 2}, 30);
  ASSERT_NE(ship, nullptr);
  NetworkView* view = ship->GetComponent<NetworkView>();
  ASSERT_TRUE(Pump([&] { return CopyOnB(view->viewId()) != nullptr; }));
  // Both copies live in the same world, so the view is taken from the object B's session made; a
  // search of the world could find A's.
  NetworkView* copy = CopyOnB(view->viewId())->GetComponent<NetworkView>();
  EXPECT_TRUE(view->IsMine());
  EXPECT_FALSE(copy->IsMine());
  EXPECT_EQ(copy->owner(), a_.LocalPlayer()->actor);
  EXPECT_EQ(copy->resourcePath(), "PhotonPrefabs/PhotonPlayer");
  EXPECT_FLOAT_EQ(copy->transform().position().x, 1);
  EXPECT_EQ(sessionA_.Instantiate("PhotonPrefabs/NoSuchThing", Vec3{}), nullptr);
}

TEST_F(NetworkViewTest, RemoteCallsRunEveryHandlerOfTheNameOnEachCopy) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  NetworkView* view = ship->GetComponent<NetworkView>();
  ASSERT_TRUE(Pump([&] { return CopyOnB(view->viewId()) != nullptr; }));
  GameObject* copy = CopyOnB(view->viewId());

  // There is no Pump between this call and the two checks below, so they prove the local handlers
  // ran inside RPC itself, on both components that registered the name.
  view->RPC("RPC_DesativarSprite", RpcTarget::All, false);
  EXPECT_EQ(ship->GetComponent<Ship>()->shown, std::vector<bool>{false}) << "the sender's handler runs at once";
  EXPECT_EQ(ship->GetComponent<Trail>()->calls, 10);
  view->RPC("RPC_MostrarKill", RpcTarget::All, PlayerRef{b_.LocalPlayer()->actor});
  view->RPC("RPC_DesativarSprite", RpcTarget::All, 7);  // wrong type: skipped everywhere
  view->RPC("RPC_MostrarKill", RpcTarget::All, static_cast<const NetPlayer*>(nullptr));  // a death without a killer
  // The null-killer call is the last one sent. With calls delivered in order, a second entry in
  // killers means the earlier ones, including the one with the wrong type, have already been
  // handled or skipped on B.
  ASSERT_TRUE(Pump([&] { return copy->GetComponent<Ship>()->killers.size() == 2; }));
  EXPECT_EQ(copy->GetComponent<Ship>()->shown, std::vector<bool>{false});
  EXPECT_EQ(copy->GetComponent<Trail>()->calls, 10);
  EXPECT_EQ(copy->GetComponent<Ship>()->killers, (std::vector<int>{b_.LocalPlayer()->actor, -1})) << "resolved to B's own record";
}

TEST_F(NetworkViewTest, ChildrenSendAndReceiveThroughTheRootsView) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayerArena", Vec3{});
  ASSERT_NE(ship, nullptr);
  // Asking for the view of the shield, a child, has to give the root's view, which is how a
  // component on a child sends.
  NetworkView* view = NetworkView::Of(ship->transform().children().at(0)->gameObject());
  ASSERT_EQ(view, ship->GetComponent<NetworkView>());
  ASSERT_TRUE(Pump([&] { return CopyOnB(view->viewId()) != nullptr; }));
  GameObject& copyShield = CopyOnB(view->viewId())->transform().children().at(0)->gameObject();

  view->RPC("RPC_DesativarSprite", RpcTarget::All, true);
  // One call has to reach both levels: Trail on the child goes from 0 to 1, and Ship on the root
  // records true.
  ASSERT_TRUE(Pump([&] { return copyShield.GetComponent<Trail>()->calls == 1; }));
  EXPECT_EQ(CopyOnB(view->viewId())->GetComponent<Ship>()->shown, std::vector<bool>{true});
}

// However an owned object goes, its copies go too, and a late joiner never gets it.
TEST_F(NetworkViewTest, PlainDestroyOfAnOwnedObjectRemovesItEverywhere) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  // The id is copied out first because the view is destroyed together with the ship, and the
  // checks afterwards still need it.
  const ViewId id = ship->GetComponent<NetworkView>()->viewId();
  ASSERT_TRUE(Pump([&] { return CopyOnB(id) != nullptr; }));
  // This goes through the world rather than through the session, so the session has to notice the
  // loss by itself and tell the relay.
  world_.Destroy(*ship);
  EXPECT_TRUE(Pump([&] { return CopyOnB(id) == nullptr && !b_.FindObject(id); }));
  EXPECT_EQ(a_.FindObject(id), nullptr);
}

TEST_F(NetworkViewTest, ObjectsAtRestAreNotSentAgain) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{1, 1});
  const ViewId id = ship->GetComponent<NetworkView>()->viewId();
  ASSERT_TRUE(Pump([&] { return CopyOnB(id) != nullptr; }));
  const auto start = std::chrono::steady_clock::now();
  // The baseline is taken after B has its copy, so the spawn traffic is not counted. The relay
  // thread updates this counter while the test reads it, hence the atomic load.
  const std::uint64_t before = server_.Stats().messagesIn.load();
  Pump([&] { return std::chrono::steady_clock::now() - start > 200ms; });  // twenty send intervals
  EXPECT_EQ(server_.Stats().messagesIn.load(), before);
  // The counterpart of the silent period: one move has to raise the count, which shows that the
  // quiet came from the object resting and not from sending having stopped.
  ship->transform().SetPosition(Vec3{2, 1});
  EXPECT_TRUE(Pump([&] { return server_.Stats().messagesIn.load() > before; }));
}

TEST_F(NetworkViewTest, TransformsKeepFlowingWhileDeliveryIsPaused) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  const ViewId id = ship->GetComponent<NetworkView>()->viewId();
  ASSERT_TRUE(Pump([&] { return CopyOnB(id) != nullptr; }));
  b_.SetDispatchPaused(true);
  ship->transform().SetPosition(Vec3{5, 5});
  // This reads the state in B's client record, not the transform of the scene object, because
  // dispatch to the session is what has been paused.
  EXPECT_TRUE(Pump([&] { return b_.FindObject(id)->state.x == 5; }));
  b_.SetDispatchPaused(false);
}

TEST_F(NetworkViewTest, OwnersRemovalReachesEveryCopyOthersOnlyTheirOwn) {
  GameObject* first = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  GameObject* second = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  const ViewId one = first->GetComponent<NetworkView>()->viewId();
  const ViewId two = second->GetComponent<NetworkView>()->viewId();
  // Both copies must exist on B before the removals, since CopyOnB is dereferenced just below.
  ASSERT_TRUE(Pump([&] { return CopyOnB(one) && CopyOnB(two); }));

  sessionB_.Destroy(*CopyOnB(two));  // not B's: only B's copy goes
  sessionA_.Destroy(*first);
  ASSERT_TRUE(Pump([&] { return !CopyOnB(one) && !CopyOnB(two); }));
  std::this_thread::sleep_for(50ms);
  Pump([] { return true; });
  // A still has its second ship, both as a view and as a client record, although B destroyed its
  // copy; the first is gone from A's records as well.
  EXPECT_NE(sessionA_.FindView(two), nullptr);
  EXPECT_EQ(a_.FindObject(one), nullptr);
  EXPECT_NE(a_.FindObject(two), nullptr);
}

TEST_F(NetworkViewTest, CopiesFollowTheOwnersTransform) {
  GameObject* ship = sessionA_.Instantiate("PhotonPrefabs/PhotonPlayer", Vec3{});
  const ViewId id = ship->GetComponent<NetworkView>()->viewId();
  ASSERT_TRUE(Pump([&] { return CopyOnB(id) != nullptr; }));
  ship->transform().SetPosition(Vec3{4, -3});
  ship->transform().SetRotation(90);
  // The condition asks for position and rotation together, so it keeps waiting if an update
  // carrying just one of the changes arrives first.
  ASSERT_TRUE(Pump([&] {
    const Transform& t = CopyOnB(id)->transform();
    return t.position().x == 4 && t.position().y == -3 && t.rotation() == 90;
  }));
}

// A view placed in a scene that woke before any session binds when one starts.
TEST(NetworkSessionTest, SceneViewsBindWhenTheSessionStarts) {
  World world;
  GameObject& room = world.CreateObject("PhotonRoom");
  // The view gets its id 7 here by hand and is added before the session exists, so the session's
  // constructor has to find it in the world and enter it under that id.
  room.AddComponent<NetworkView>(ViewId{7});
  NetworkClient client;
  NetworkSession session(client);
  ASSERT_NE(session.FindView(7), nullptr);
  EXPECT_EQ(&session.FindView(7)->gameObject(), &room);
}

}  // namespace
