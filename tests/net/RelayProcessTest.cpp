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
#include "engine/net/ViewId.h"
#include "tests/support/TempDirectory.h"

using namespace std::chrono_literals;
using engine::net::MakeViewId;

namespace {

class Relay {
 public:
  explicit Relay(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--port", "0", "--peer-timeout-ms", "1000"};
    if (std::find(extra.begin(), extra.end(), "--metrics") == extra.end()) extra.insert(extra.end(), {"--metrics", ""});
    args.insert(args.end(), extra.begin(), extra.end());
    process = std::make_unique<ChildProcess>(SWARMFIRE_RELAY_BIN, args);
    process->WaitFor("[", 5s);
    for (const std::string& l : process->Drain(200ms)) {
      port = port ? port : NumberAfter(l, "listening on 127.0.0.1:");
      metricsPort = metricsPort ? metricsPort : NumberAfter(l, "metrics on port ");
    }
  }
  static int NumberAfter(const std::string& line, const std::string& text) {
    const auto at = line.find(text);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + text.size());
  }
  std::unique_ptr<ChildProcess> process;
  int port = 0;
  int metricsPort = 0;
};

class Client {
 public:
  Client(const Relay& relay, const std::string& nick) : process(SWARMFIRE_NET_TEST_CLIENT_BIN, {}) {
    process.Send("nick " + nick);
    process.Send("connect 127.0.0.1 " + std::to_string(relay.port));
    EXPECT_TRUE(process.WaitFor("connected")) << nick << " did not connect";
  }
  void Send(const std::string& line) { process.Send(line); }
  std::string Expect(const std::string& prefix, std::chrono::milliseconds timeout = 5s) {
    auto line = process.WaitFor(prefix, timeout);
    EXPECT_TRUE(line) << "no '" << prefix << "'";
    return line.value_or("");
  }
  ChildProcess process;
};

class RelayProcessTest : public ::testing::Test {
 protected:
  Relay relay;
};

TEST_F(RelayProcessTest, MatchmakingFailuresGiveOneCallbackEach) {
  Client a(relay, "A"), b(relay, "B"), c(relay, "C");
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
  a.Send("create SERVER_2 4 1 1");
  a.Expect("create-failed 6");  // already in a room

  c.Send("create SERVER_3 4 0 1");  // closed room
  c.Expect("joined SERVER_3");
  c.Send("leave");
  c.Expect("left");
  b.Send("leave");
  b.Expect("left");
  b.Send("create SERVER_4 4 1 0");  // open but not visible
  b.Expect("joined SERVER_4");
  Client d(relay, "D");
  d.Send("random");
  d.Expect("joined SERVER_1 actor=3");  // SERVER_4 is invisible, SERVER_3 gone
  d.Send("leave");
  d.Expect("left");
  a.Send("raw open 0");
  a.Send("setp 1 synced=i:1");  // its echo shows the relay has closed the room
  a.Expect("props 1 synced=i:1");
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
  host->Send("spawn Spawners/PortalHolder 1 0 0");
  host->Send("spawn PhotonPrefabs/PhotonPlayer 0 1 1");
  const std::string roomObject = std::to_string(MakeViewId(1, 1));
  const std::string hostShip = std::to_string(MakeViewId(1, 2));
  b.Expect("spawned " + roomObject);
  b.Expect("spawned " + hostShip);
  c.Expect("spawned " + hostShip);

  host->process.Signal(SIGKILL);
  b.Expect("removed " + hostShip, 5s);
  b.Expect("player-left 1");
  b.Expect("host 2 me");
  c.Expect("player-left 1");
  c.Expect("host 2");

  // The new host owns the room's objects now; the ex-host's ship is gone.
  b.Send("remove " + roomObject);
  c.Expect("removed " + roomObject);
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
  a.Send("transform " + ship + " 5 6");
  std::this_thread::sleep_for(150ms);  // one transform tick reaches the relay

  Client b(relay, "B");
  b.Send("join SERVER_9");
  b.Expect("joined SERVER_9 actor=2 host=0 players=1,2 scene=7");
  b.Expect("scene 7");
  const std::string first = b.Expect("spawned ");
  const std::string second = b.Expect("spawned ");
  EXPECT_EQ(first, "spawned " + ship + " PhotonPrefabs/PhotonNetworkPlayer 1 5.000000 6.000000");
  EXPECT_EQ(second, "spawned " + std::to_string(MakeViewId(1, 2)) + " Spawners/SpawnerArena 0 3.000000 4.000000");
  b.Send("props 0");
  b.Expect("table 0 GameMode=s:Wave");
}

TEST_F(RelayProcessTest, RacingRaisesAreNeverLost) {
  Client a(relay, "A"), b(relay, "B");
  a.Send("create SERVER_5 4 1 1");
  a.Expect("joined");
  b.Send("join SERVER_5");
  b.Expect("joined");
  a.Send("setp 1 kills=i:0");
  b.Expect("props 1 kills=i:0");
  a.Expect("props 1 kills=i:0");
  a.Send("raise 1 kills 50");
  b.Send("raise 1 kills 50");
  a.Expect("props 1 kills=i:100", 10s);
  b.Expect("props 1 kills=i:100", 10s);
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
  const std::string hostShip = std::to_string(MakeViewId(1, 1));
  const std::string roomObject = std::to_string(MakeViewId(1, 2));
  const std::string memberShip = std::to_string(MakeViewId(2, 1));
  host.Send("spawn PhotonPrefabs/PhotonPlayer 0 0 0");  // host's ship
  host.Send("spawn Spawners/PortalHolder 1 0 0");       // room object
  member.Expect("spawned " + roomObject);               // so the member's spawn comes after them
  member.Send("spawn PhotonPrefabs/PhotonPlayer 0 0 0");
  watcher.Expect("spawned " + memberShip);

  struct Row {
    Client* who;
    std::string command;
    std::string watcherSees;  // empty: refused, nothing reaches the watcher
  };
  const std::string memberBullet = std::to_string(MakeViewId(2, 2));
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
      {&member, "raw setp 1 PlayerKills=i:1", "props 1 PlayerKills=i:1"},
      {&member, "raw spawn " + memberBullet + " PhotonPrefabs/Granada 0", "spawned " + memberBullet},
      {&member, "raw remove " + memberBullet, "removed " + memberBullet},
      {&member, "raw rpc " + hostShip + " RPC_MostrarKill all p:1", "rpc " + hostShip + " RPC_MostrarKill 2 p:1"},
      {&host, "raw setp 0 timer=f:1", "roomprops timer=f:1"},
      {&host, "raw open 0", "open 0"},
      {&host, "raw load 7", "scene 7"},
      {&host, "raw remove " + roomObject, "removed " + roomObject},
  };
  int mark = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    row.who->Send(row.command);
    if (row.watcherSees.empty()) row.who->Expect("refused ");
    // A marker sent after the request (by the host when the sender is not in the room)
    // arrives after anything the request could have caused.
    Client* marker = row.who == &outsider ? &host : row.who;
    const std::string name = "RPC_Mark" + std::to_string(++mark);
    marker->Send("raw rpc 1 " + name + " all");
    const std::vector<std::string> seen = watcher.process.LinesUntil("rpc 1 " + name);
    ASSERT_FALSE(seen.empty());
    bool found = false;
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
  owner.Send("create SERVER_12 4 1 1");
  owner.Expect("joined");
  forger.Send("join SERVER_12");
  forger.Expect("joined");
  watcher.Send("join SERVER_12");
  watcher.Expect("joined");
  const std::string ship = std::to_string(MakeViewId(1, 1));
  owner.Send("spawn PhotonPrefabs/PhotonPlayer 0 1 1");
  watcher.Expect("spawned " + ship);
  owner.Send("transform " + ship + " 2 2");
  for (int i = 0; i < 5; ++i) forger.Send("raw transform " + ship + " 50 50");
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
  EXPECT_EQ(relay.process->Wait(5s), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  a.Expect("disconnected", 3s);
}

TEST(RelayProgramTest, HealthEndpointAnswersOnLoopback) {
  Relay relay({"--metrics", "127.0.0.1:0"});
  ASSERT_GT(relay.metricsPort, 0);
  for (const char* path : {"/health", "/metrics"}) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(relay.metricsPort));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string request = std::string("GET ") + path + " HTTP/1.0\r\nHost: localhost\r\n\r\n";
    ASSERT_GT(write(fd, request.data(), request.size()), 0);
    std::string response;
    char chunk[4096];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) response.append(chunk, static_cast<std::size_t>(n));
    close(fd);
    EXPECT_EQ(response.rfind("HTTP/1.1 200", 0), 0u) << path << ": " << response.substr(0, 40);
    EXPECT_NE(response.find("swarmfire_relay_"), std::string::npos) << path;
  }
}

TEST(RelayProgramTest, BadFlagsAndConfigAreRefusedClearly) {
  engine::test::TempDirectory folder;
  const std::string path = (folder.Path() / "relay.toml").string();
  const char* config = path.c_str();
  struct Case { std::vector<std::string> args; const char* fileText; const char* message; };
  const Case cases[] = {
      {{"--port", "70000"}, nullptr, "--port"},
      {{"--max-peers", "9000"}, nullptr, "--max-peers"},
      {{"--log-level", "loud"}, nullptr, "unknown log level"},
      {{"--config", config}, "port = \"x\"\n", "'port' must be a whole number"},
      {{"--config", config}, "colour = 1\n", "unknown key 'colour'"},
      {{"--config", config}, "port = [\n", "config:"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    if (k.fileText) {
      FILE* f = std::fopen(config, "w");
      std::fputs(k.fileText, f);
      std::fclose(f);
    }
    ChildProcess relay(SWARMFIRE_RELAY_BIN, k.args);
    EXPECT_EQ(relay.Wait(5s), 2);
    bool mentioned = false;
    for (const std::string& line : relay.Drain(0ms)) mentioned = mentioned || line.find(k.message) != std::string::npos;
    EXPECT_TRUE(mentioned);
  }
}

}  // namespace
