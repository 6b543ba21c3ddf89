// Multi-process tests: a real relay and several line-driven clients on loopback.
#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "RelayChildren.h"
#include "engine/net/ViewId.h"
#include "tests/support/TempDirectory.h"

using namespace std::chrono_literals;
using engine::net::MakeViewId;

namespace {

// Each TEST_F runs on a fixture object of its own, so each gets its own Relay and a room name or
// actor number from one test means nothing in the next. Clients are locals of the test body, so
// they are destroyed before the relay they talk to.
class RelayProcessTest : public ::testing::Test {
 protected:
  Relay relay;
};

TEST_F(RelayProcessTest, MatchmakingFailuresGiveOneCallbackEach) {
  Client a(relay, "A"), b(relay, "B"), c(relay, "C");
  // After the name come the player limit, the open flag and the visible flag. A limit of 2 makes
  // b's join fill the room, which the "full" and "random" cases below depend on.
  a.Send("create SERVER_1 2 1 1");
  a.Expect("joined SERVER_1 actor=1 host=1");
  b.Send("random");
  b.Expect("joined SERVER_1 actor=2 host=0");  // the only open visible room with space

  struct Case { const char* command; const char* reply; };
  const Case cases[] = {
      {"create SERVER_1 4 1 1", "create-failed 1"},  // name taken
      {"join SERVER_ABC12", "join-failed 2"},        // typed letters never match a room
      {"join SERVER_1", "join-failed 3"},            // full
      {"random", "random-failed 5"},                 // nothing open with space
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    c.Send(k.command);
    c.Expect(k.reply);
  }
  // SERVER_2 is a free name, so code 6 can only come from a still being in SERVER_1.
  a.Send("create SERVER_2 4 1 1");
  a.Expect("create-failed 6");  // already in a room

  c.Send("create SERVER_3 4 0 1");  // closed room
  c.Expect("joined SERVER_3");
  // c was the only player in SERVER_3, so leaving also ends the room; it could not have matched
  // anyway while closed.
  c.Send("leave");
  c.Expect("left");
  // b's leaving opens one of the two places in SERVER_1, making it the one room that d's random
  // join can land in.
  b.Send("leave");
  b.Expect("left");
  b.Send("create SERVER_4 4 1 0");  // open but not visible
  b.Expect("joined SERVER_4");
  Client d(relay, "D");
  d.Send("random");
  // Actor numbers are not reused within a room: b held 2 and left, yet d gets 3.
  d.Expect("joined SERVER_1 actor=3");  // SERVER_4 is invisible, SERVER_3 gone
  d.Send("leave");
  d.Expect("left");
  a.Send("raw open 0");
  a.Send("setp 1 synced=i:1");  // its echo shows the relay has closed the room
  a.Expect("props 1 synced=i:1");
  // With d gone the room holds one player of two, so the answer must be 4 for closed and not 3 for
  // full.
  d.Send("join SERVER_1");
  d.Expect("join-failed 4");

  // Exactly one callback per attempt: nothing further arrives for any of them.
  for (Client* x : {&a, &c, &d}) {
    for (const std::string& line : x->process.Drain(200ms)) {
      (void)line;
    }
    EXPECT_FALSE(x->process.WaitFor("create-failed", 0ms));
    EXPECT_FALSE(x->process.WaitFor("join-failed", 0ms));
    EXPECT_FALSE(x->process.WaitFor("random-failed", 0ms));
  }
}

TEST_F(RelayProcessTest, HostKilledHandsOverToLowestActorAndKeepsRoomObjects) {
  auto host = std::make_unique<Client>(relay, "H");
  Client b(relay, "B"), c(relay, "C");
  host->Send("create SERVER_7 4 1 1");
  host->Expect("joined");
  b.Send("join SERVER_7");
  b.Expect("joined SERVER_7 actor=2");
  c.Send("join SERVER_7");
  c.Expect("joined SERVER_7 actor=3");
  // The arguments after the prefab are the room-object flag, then x and y. PortalHolder therefore
  // belongs to the room and PhotonPlayer to the host, which decides what survives the host's
  // death.
  host->Send("spawn Spawners/PortalHolder 1 0 0");
  host->Send("spawn PhotonPrefabs/PhotonPlayer 0 1 1");
  // Ids are predicted from the spawning actor and its running count, and room objects use the same
  // count: the host's first spawn is (1, 1) and its second (1, 2).
  const std::string roomObject = std::to_string(MakeViewId(1, 1));
  const std::string hostShip = std::to_string(MakeViewId(1, 2));
  b.Expect("spawned " + roomObject);
  b.Expect("spawned " + hostShip);
  c.Expect("spawned " + hostShip);

  // SIGKILL leaves the host no chance to send a leave, so the relay has to find out by itself that
  // the client is gone. That is why the first wait below allows 5 s.
  host->process.Signal(SIGKILL);
  // The new host is known before the departure is handled.
  b.Expect("host 2 me", 5s);
  // Only the ship goes with its owner. The room object has to outlive this step, since b removes
  // it by id further down.
  b.Expect("removed " + hostShip);
  b.Expect("player-left 1");
  c.Expect("host 2");
  c.Expect("player-left 1");

  // The new host owns the room's objects now; the ex-host's ship is gone.
  b.Send("remove " + roomObject);
  c.Expect("removed " + roomObject);
  // Loading a scene is a host-only request, refused to plain members in
  // RoleByOperationPermissions, so c seeing scene 8 proves that the relay itself accepts b as
  // host.
  b.Send("raw load 8");
  c.Expect("scene 8");
}

TEST_F(RelayProcessTest, LateJoinerGetsSceneAndObjectsWhereTheyAre) {
  Client a(relay, "A");
  a.Send("create SERVER_9 4 1 1");
  a.Expect("joined");
  a.Send("load 7");
  a.Send("spawn PhotonPrefabs/PhotonNetworkPlayer 0 0 0");
  a.Send("spawn Spawners/SpawnerArena 1 3 4");
  a.Send("setroom GameMode=s:Wave");
  const std::string ship = std::to_string(MakeViewId(1, 1));
  // The ship was spawned at 0 0 and moves to 5 6. The joiner must be told 5 6, which shows that
  // the relay hands out the latest position and not the one from the spawn request.
  a.Send("transform " + ship + " 5 6");
  std::this_thread::sleep_for(150ms);  // one transform tick reaches the relay

  Client b(relay, "B");
  b.Send("join SERVER_9");
  b.Expect("joined SERVER_9 actor=2 host=0 players=1,2 scene=7");
  b.Expect("scene 7");
  // The bare prefix accepts whichever spawn comes next, so the two comparisons below also check
  // that objects are replayed in the order they were created.
  const std::string first = b.Expect("spawned ");
  const std::string second = b.Expect("spawned ");
  // The number after the prefab is the owner: 1 for a's ship, 0 for the room object, even though
  // actor 1 spawned both and both ids derive from actor 1.
  EXPECT_EQ(first, "spawned " + ship + " PhotonPrefabs/PhotonNetworkPlayer 1 5.000000 6.000000");
  EXPECT_EQ(second, "spawned " + std::to_string(MakeViewId(1, 2)) + " Spawners/SpawnerArena 0 3.000000 4.000000");
  // Table 0 holds the room's own properties; tables 1 and up belong to the actors. The value was
  // set before b joined, so it can only come from the state given to a joiner.
  b.Send("props 0");
  b.Expect("table 0 GameMode=s:Wave");
}

// Two peers raising the same count at once lose nothing, also when the key does not exist yet.
TEST_F(RelayProcessTest, RacingRaisesAreNeverLost) {
  Client a(relay, "A"), b(relay, "B");
  MeetIn("SERVER_5", {&a, &b});
  // Only "kills" gets a starting value. "PlayerKills" is left unset, so the second round of the
  // loop races on creating the key as well as on raising it.
  a.Send("setp 1 kills=i:0");
  b.Expect("props 1 kills=i:0");
  a.Expect("props 1 kills=i:0");
  for (const char* key : {"kills", "PlayerKills"}) {
    SCOPED_TRACE(key);
    // Both clients raise a's table by 50, so the count must end at 100. A single overwritten raise
    // would leave it at 99 or less, the awaited line would never come and the 10 s wait would
    // fail.
    a.Send(std::string("raise 1 ") + key + " 50");
    b.Send(std::string("raise 1 ") + key + " 50");
    a.Expect(std::string("props 1 ") + key + "=i:100", 10s);
    b.Expect(std::string("props 1 ") + key + "=i:100", 10s);
  }
}

// Requests over the bounds get exactly one answer: at once from the client library, and from
// the relay when a raw client sends them, so no caller waits and no pending write is left owed.
TEST_F(RelayProcessTest, OverLimitRequestsGetOneAnswer) {
  Client a(relay, "A"), b(relay, "B");
  const std::string longName = "SERVER_" + std::string(60, '7');  // 67 bytes
  const std::string longText(70, 'x');
  struct Case { std::string command, reply; };
  // These run before MeetIn because a client that is already in a room gets code 6 for a create,
  // which would hide the length check.
  const Case outside[] = {
      {"create " + longName + " 4 1 1", "create-failed 8"}, {"raw create " + longName, "create-failed 8"},
      {"join " + longName, "join-failed 8"}, {"raw join " + longName, "join-failed 8"},
  };
  // The reply tells who answered: "error" comes from the client library before anything is sent,
  // "refused" from the relay when the raw form goes past the library's check.
  const Case inside[] = {
      {"nick " + longText, "error nick"}, {"raw nick " + longText, "refused 4 "},
      {"setp 1 nomePlayer=s:" + longText, "error setp"}, {"raw setp 1 nomePlayer=s:" + longText, "refused 5 "},
  };
  for (const Case& k : outside) {
    SCOPED_TRACE(k.command);
    a.Send(k.command);
    a.Expect(k.reply);
  }
  MeetIn("SERVER_6", {&a, &b});
  for (const Case& k : inside) {
    SCOPED_TRACE(k.command);
    a.Send(k.command);
    a.Expect(k.reply);
  }
  a.Send("raise 2 kills 3");  // the queue of pending writes is still in step
  b.Expect("props 2 kills=i:3");
  b.Send("state");
  // The whole line is compared, so it also proves that the overlong requests changed nothing:
  // actor 1 is still called A, no object exists and no scene is loaded (-1).
  EXPECT_EQ(b.Expect("state "), "state room=SERVER_6 host=0 players=1:A,2:B objects=0 open=1 scene=-1");
  for (const std::string& line : a.process.Drain(200ms)) {
    (void)line;
  }
  EXPECT_FALSE(a.process.WaitFor("create-failed", 0ms)) << "one answer per attempt";
  EXPECT_FALSE(a.process.WaitFor("join-failed", 0ms));
}

// Every invalid request is refused to its sender and never reaches the watcher; the valid
// ones next to them do.
TEST_F(RelayProcessTest, RoleByOperationPermissions) {
  Client host(relay, "H"), member(relay, "M"), watcher(relay, "W"), outsider(relay, "O");
  host.Send("create SERVER_11 4 1 1");
  host.Expect("joined");
  member.Send("join SERVER_11");
  member.Expect("joined");
  watcher.Send("join SERVER_11");
  watcher.Expect("joined");
  // The joins above are awaited one by one to make the actor numbers certain: host 1, member 2,
  // watcher 3. The ids here and in the rows rely on that.
  const std::string hostShip = std::to_string(MakeViewId(1, 1));
  const std::string roomObject = std::to_string(MakeViewId(1, 2));
  const std::string memberShip = std::to_string(MakeViewId(2, 1));
  host.Send("spawn PhotonPrefabs/PhotonPlayer 0 0 0");  // host's ship
  host.Send("spawn Spawners/PortalHolder 1 0 0");       // room object
  member.Expect("spawned " + roomObject);               // so the member's spawn comes after them
  member.Send("spawn PhotonPrefabs/PhotonPlayer 0 0 0");
  // This is the last line the setup causes, so waiting for it keeps the setup's spawns out of the
  // lines collected for the first row.
  watcher.Expect("spawned " + memberShip);

  struct Row {
    Client* who;
    std::string command;
    std::string watcherSees;  // empty: refused, nothing reaches the watcher
  };
  const std::string memberBullet = std::to_string(MakeViewId(2, 2));
  // The rows share one room and their order matters. Refused requests come first, while their
  // targets still exist; the same room object is removed by the host only near the end. The
  // refused setp on PlayerKills must leave the key unset for the cas after it to raise it to 1.
  // The refused spawns cover a room object from a member, an id from another actor's range and an
  // id already in use.
  const std::vector<Row> rows = {
      {&member, "raw setp 0 timer=f:1", ""},
      {&member, "raw open 0", ""},
      {&member, "raw load 7", ""},
      {&member, "raw spawn " + std::to_string(MakeViewId(2, 9)) + " Spawners/PortalHolder 1", ""},
      {&member, "raw spawn " + std::to_string(MakeViewId(1, 9)) + " PhotonPrefabs/Granada 0", ""},
      {&member, "raw spawn " + memberShip + " PhotonPrefabs/Granada 0", ""},
      {&member, "raw remove " + hostShip, ""},
      {&member, "raw remove " + roomObject, ""},
      {&member, "raw rpc " + std::to_string(MakeViewId(3, 1)) + " RPC_AtivarMuzzle all b:1", ""},
      {&member, "raw rpc " + hostShip + " RPC_MostrarKill all p:99", ""},
      {&member, "raw setp 7 kills=i:1", ""},
      {&outsider, "raw setp 1 kills=i:1", ""},
      {&outsider, "raw spawn " + std::to_string(MakeViewId(1, 20)) + " PhotonPrefabs/Granada 0", ""},
      {&outsider, "raw rpc 1 RPC_LoadedGameScene host", ""},
      {&outsider, "raw remove " + hostShip, ""},
      {&member, "raw setp 1 PlayerKills=i:1", ""},  // another's table: only raises by one
      {&member, "raw cas 1 PlayerKills=i:1 - PlayerKills", "props 1 PlayerKills=i:1"},
      {&member, "raw spawn " + memberBullet + " PhotonPrefabs/Granada 0", "spawned " + memberBullet},
      {&member, "raw remove " + memberBullet, "removed " + memberBullet},
      {&member, "raw rpc " + hostShip + " RPC_MostrarKill all p:1", "rpc " + hostShip + " RPC_MostrarKill 2 p:1"},
      {&host, "raw setp 0 timer=f:1", "roomprops timer=f:1"},
      {&host, "raw open 0", "open 0"},
      {&host, "raw remove " + roomObject, "removed " + roomObject},
      {&host, "raw load 7", "scene 7"},
  };
  // A new name for each row keeps one row's marker from ending another row's wait. Names are
  // matched by their beginning, but RPC_Mark1 has been consumed long before RPC_Mark10 is sent.
  int mark = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    row.who->Send(row.command);
    // For outsider rows this wait also fixes the order: the marker travels on the host's
    // connection, so the relay must have dealt with the request before the marker is sent.
    if (row.watcherSees.empty()) row.who->Expect("refused ");
    // A marker sent after the request (by the host when the sender is not in the room)
    // arrives after anything the request could have caused.
    Client* marker = row.who == &outsider ? &host : row.who;
    const std::string name = "RPC_Mark" + std::to_string(++mark);
    marker->Send("raw rpc 1 " + name + " all");
    const std::vector<std::string> seen = watcher.process.LinesUntil("rpc 1 " + name);
    // An empty result means the marker never came, so nothing can be said about this row, and
    // later rows would read its leftovers. The test stops here.
    ASSERT_FALSE(seen.empty());
    bool found = false;
    // The last line is the marker itself and is left out. For a refused row each line before it is
    // a failure; for an accepted row other lines may stand beside the expected one.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
      found = found || (!row.watcherSees.empty() && seen[i].rfind(row.watcherSees, 0) == 0);
      if (row.watcherSees.empty()) {
        ADD_FAILURE() << "watcher saw: " << seen[i];
      }
    }
    if (!row.watcherSees.empty()) {
      EXPECT_TRUE(found) << "watcher missed " << row.watcherSees;
    }
  }
}

TEST_F(RelayProcessTest, ForeignTransformsNeverMoveACopy) {
  Client owner(relay, "A"), forger(relay, "B"), watcher(relay, "C");
  MeetIn("SERVER_12", {&owner, &forger, &watcher});
  const std::string ship = std::to_string(MakeViewId(1, 1));
  owner.Send("spawn PhotonPrefabs/PhotonPlayer 0 1 1");
  watcher.Expect("spawned " + ship);
  owner.Send("transform " + ship + " 2 2");
  // The forger is a genuine member of the room, so only ownership of the ship can stop these. A
  // single one getting through would pull the watcher's copy away from 2 2 towards 50 50.
  for (int i = 0; i < 5; ++i) forger.Send("raw transform " + ship + " 50 50");
  // Gives both the owner's move and the forged ones time to reach the watcher; sampling earlier
  // could pass merely because nothing had arrived yet.
  std::this_thread::sleep_for(400ms);
  watcher.Send("sample " + ship);
  EXPECT_EQ(watcher.Expect("sample "), "sample 2.000000 2.000000");
}

TEST(RelayProgramTest, SigtermDisconnectsClientsAndExitsZero) {
  Relay relay;
  Client a(relay, "A");
  a.Send("create SERVER_1 4 1 1");
  a.Expect("joined");
  const auto start = std::chrono::steady_clock::now();
  relay.process->Signal(SIGTERM);
  // Status 0 shows that the relay caught the signal and shut down in order, since the default
  // action of SIGTERM would end the process without a normal exit.
  EXPECT_EQ(relay.process->Wait(5s), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  a.Expect("disconnected", 3s);
}

TEST(RelayProgramTest, HealthAndMetricsAnswerOnLoopback) {
  // Port 0 lets the system pick a free port, so parallel runs do not collide; metricsPort then
  // holds the port actually in use.
  Relay relay({"--metrics", "127.0.0.1:0"});
  ASSERT_GT(relay.metricsPort, 0);
  Client a(relay, "A");
  a.Send("join SERVER_404");
  // The failed join must be answered before the pages are read, because the join-failure counter
  // is expected to stand at exactly 1.
  a.Expect("join-failed 2");
  const std::string health = HttpGet(relay.metricsPort, "/health");
  EXPECT_EQ(health.rfind("HTTP/1.1 200", 0), 0u) << health.substr(0, 40);
  EXPECT_NE(health.find("swarmfire_relay_up 1"), std::string::npos);
  EXPECT_EQ(health.find("exposer_"), std::string::npos) << "the status server's own series stay out";
  const std::string metrics = HttpGet(relay.metricsPort, "/metrics");
  EXPECT_EQ(metrics.rfind("HTTP/1.1 200", 0), 0u);
  // No request was refused for this reason, yet the series is already listed with 0, so it can be
  // read before the first refusal happens.
  EXPECT_NE(metrics.find("swarmfire_relay_refused_total{reason=\"owner_only\"} 0"), std::string::npos);
  EXPECT_NE(metrics.find("swarmfire_relay_join_failures_total 1"), std::string::npos);
  EXPECT_EQ(HttpGet(relay.metricsPort, "/nothing").rfind("HTTP/1.1 404", 0), 0u);
}

// systemd's stop timeout and the README promise a quick exit; a scraper holding its
// connection open must not delay it.
TEST(RelayProgramTest, SigtermWithStatusPagesOnExitsAtOnce) {
  Relay relay({"--metrics", "127.0.0.1:0"});
  ASSERT_GT(relay.metricsPort, 0);
  Client a(relay, "A");
  const int scraper = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(relay.metricsPort));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The scraper connects but sends no request and stays open until the checks are done, so the
  // server is left with a connection that never finishes.
  ASSERT_EQ(connect(scraper, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const auto start = std::chrono::steady_clock::now();
  relay.process->Signal(SIGTERM);
  EXPECT_EQ(relay.process->Wait(5s), 0);
  // The wait above allows 5 s so that a slow exit still yields a status; this is the limit that
  // counts.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  a.Expect("disconnected", 3s);
  close(scraper);
}

TEST(RelayProgramTest, BadFlagsAndConfigAreRefusedClearly) {
  engine::test::TempDirectory folder;
  // The file name matters: the last case expects the parse error to name relay.toml with the line
  // number.
  const std::string path = (folder.Path() / "relay.toml").string();
  const char* config = path.c_str();
  struct Case { std::vector<std::string> args; const char* fileText; const char* message; };
  const Case cases[] = {
      {{"--port", "70000"}, nullptr, "0 to 65535"},
      {{"--max-peers", "9000"}, nullptr, "--max-peers"},
      {{"--log-level", "loud"}, nullptr, "unknown log level"},
      {{"--log-level", "critical"}, nullptr, "unknown log level"},  // the game has no such level either
      {{"--bind", "1.2.3"}, nullptr, "not an IPv4 address"},
      {{"--metrics", "localhost:9350"}, nullptr, "--metrics: 'localhost' is not an IP address"},
      {{"--metrics", "127.0.0.1:99999"}, nullptr, "--metrics: port '99999'"},
      {{"--config", config}, "port = \"x\"\n", "'port' must be a whole number"},
      {{"--config", config}, "colour = 1\n", "unknown key 'colour'"},
      {{"--config", config}, "bind = \"0.0.0.0\"\nport = [\n", "relay.toml:2:"},  // line and column
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    if (k.fileText) {
      // Opening with "w" empties the file, so the config cases can share one path without seeing
      // each other's text.
      FILE* f = std::fopen(config, "w");
      std::fputs(k.fileText, f);
      std::fclose(f);
    }
    ChildProcess relay(SWARMFIRE_RELAY_BIN, k.args);
    // Status 2 stands for bad flags or config, unlike the 1 that
    // PortsInUseAreReportedWithTheReason expects when a port is taken.
    EXPECT_EQ(relay.Wait(5s), 2);
    bool mentioned = false, listening = false;
    for (const std::string& line : relay.Drain(0ms)) {
      mentioned = mentioned || line.find(k.message) != std::string::npos;
      listening = listening || line.find("listening") != std::string::npos;
    }
    EXPECT_TRUE(mentioned);
    EXPECT_FALSE(listening);
  }
}

// Ports in use stop the start with the system's reason, before the relay says it listens.
TEST(RelayProgramTest, PortsInUseAreReportedWithTheReason) {
  const int udp = socket(AF_INET, SOCK_DGRAM, 0), tcp = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  // sin_port is still 0 for both binds, so the system picks a free port for each socket.
  ASSERT_EQ(bind(udp, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(bind(tcp, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(tcp, 1), 0);
  // Overwrites addr with the chosen port, so it has to come after both binds; otherwise the TCP
  // socket would ask for the UDP socket's port.
  getsockname(udp, reinterpret_cast<sockaddr*>(&addr), &length);
  const std::string udpPort = std::to_string(ntohs(addr.sin_port));
  getsockname(tcp, reinterpret_cast<sockaddr*>(&addr), &length);
  const std::string tcpPort = std::to_string(ntohs(addr.sin_port));
  // Each run collides on one port only: the relay's UDP port first, then the metrics port while
  // the relay's own port is left to the system.
  const std::vector<std::vector<std::string>> runs = {
      {"--port", udpPort, "--metrics", ""},
      {"--port", "0", "--metrics", "127.0.0.1:" + tcpPort},
  };
  for (const auto& args : runs) {
    SCOPED_TRACE(args[1] + " " + args[3]);
    ChildProcess relay(SWARMFIRE_RELAY_BIN, args);
    EXPECT_EQ(relay.Wait(5s), 1);
    bool why = false, listening = false;
    for (const std::string& line : relay.Drain(0ms)) {
      why = why || line.find("Address already in use") != std::string::npos;
      listening = listening || line.find("listening") != std::string::npos;
    }
    EXPECT_TRUE(why);
    EXPECT_FALSE(listening);
  }
  // Both sockets stay open until the runs are over, since closing them earlier would free the
  // ports.
  close(udp);
  close(tcp);
}

}  // namespace
