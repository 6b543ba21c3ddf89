// The lobby's rules that need no second player: greeting by the hour, the room countdown, the
// reachability probe and the name field.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/core/World.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/frontend/GPGSIds.h"
#include "game/online/BemVindoOnlineScript.h"
#include "game/online/ChecarInternet.h"
#include "game/online/PhotonRoom.h"
#include "game/online/SalvarNomePlayer.h"

namespace swarmfire {
namespace {

// Checks lobby rules that one process can exercise alone: the greeting, the room countdown, the
// reachability probe and the name field. The countdown tests set the player count and call the
// room's join and leave callbacks themselves, then advance a world in fixed frames. The probe
// tests run against a small socket server that sends a prepared HTTP answer or stays silent. The
// name test goes through in-memory storage and counts the achievement reports.
TEST(Greeting, TheHourChoosesTheSalutationInBothLanguages) {
  engine::World world;
  auto& greeting = world.CreateObject("greeting").AddComponent<BemVindoOnlineScript>();
  struct Case {
    int hora;
    const char *pt, *en;
  };
  // The hours sit on the edges of each range: night is 19 to 23 and also 0, welcome 1 to 4,
  // morning 5 to 11, afternoon 12 to 18.
  for (Case c : {Case{0, "Boa Noite, ", "Good Night, "}, Case{1, "Bem Vindo, ", "Welcome, "},
                 Case{4, "Bem Vindo, ", "Welcome, "}, Case{5, "Bom dia, ", "Good Morning, "},
                 Case{11, "Bom dia, ", "Good Morning, "}, Case{12, "Boa Tarde, ", "Good Afternoon, "},
                 Case{18, "Boa Tarde, ", "Good Afternoon, "}, Case{19, "Boa Noite, ", "Good Night, "},
                 Case{23, "Boa Noite, ", "Good Night, "}}) {
    greeting.lingua = "Portuguese";
    EXPECT_EQ(greeting.MsgComBaseHora(c.hora), c.pt) << c.hora;
    // A language other than Portuguese gets the English text.
    greeting.lingua = "Spanish";
    EXPECT_EQ(greeting.MsgComBaseHora(c.hora), c.en) << c.hora;
  }
}

// A room with no network under it: the countdown runs on the counts alone. Frames of 1/16 s keep
// every remaining time exact.
class Countdown : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 16;
  Countdown() : room(world.CreateObject("room").AddComponent<PhotonRoom>()) {
    room.txtTimer = &world.CreateObject("timer").AddComponent<engine::Label>("");
    room.startingTime = 20;
    world.Frame(kFrame);  // Start
    // The local player is counted by hand, since no network join does it; one callback then makes
    // two players.
    room.playersInRoom = 1;
  }
  // Runs frames until `remaining` seconds are left and returns the label.
  std::string At(float remaining) {
    while (room.timeToStart > remaining) world.Frame(kFrame);
    return room.txtTimer->text();
  }
  // world must stay declared before room, because members are initialised in this order and room
  // refers to an object made by world.
  engine::World world;
  PhotonRoom& room;
};

TEST_F(Countdown, ALonePlayerWaitsAndTwoCountDownFromTheStartingTimeToTheStart) {
  world.Frame(kFrame);
  EXPECT_EQ(room.txtTimer->text(), "Waiting for Players...");
  room.OnPlayerEnteredRoom({});
  EXPECT_TRUE(room.readyToCount);
  // Halves go to the even number: 19.5 shows as 20, but 10.5 as 10 and 0.5 as 0. Just below the
  // half, 19.4375 gives 19.
  EXPECT_EQ(At(19.5f), "Waiting for Players...");  // 19.5 is shown as 20, the starting time
  EXPECT_EQ(At(19.4375f), "19 s");
  EXPECT_EQ(At(10.5f), "10 s");
  EXPECT_EQ(At(0.5f), "0 s");
  // The label already reads 0 while half a second remains; the game loads only when the time
  // itself reaches 0.
  EXPECT_FALSE(room.isGameLoaded);
  EXPECT_EQ(At(0), "0 s");
  EXPECT_TRUE(room.isGameLoaded);
}

TEST_F(Countdown, ARoomThatFillsUpJumpsToSixSecondsAndALonePlayerStartsOver) {
  room.OnPlayerEnteredRoom({});
  EXPECT_EQ(At(3), "3 s");
  // These two arrivals bring the room from two to four players, which makes it full and replaces
  // the 3 s left with 6.
  room.OnPlayerEnteredRoom({});
  room.OnPlayerEnteredRoom({});
  EXPECT_TRUE(room.readyToStart);
  world.Frame(kFrame);
  // After one frame 5.9375 s remain, which is rounded to 6.
  EXPECT_EQ(room.txtTimer->text(), "6 s");
  EXPECT_FLOAT_EQ(room.timeToStart, 6 - static_cast<float>(kFrame));
  // A departure from a full room keeps the short count.
  room.OnPlayerLeftRoom({});
  EXPECT_EQ(At(4.5f), "4 s");
  // Two more departures leave one player, which cancels the count altogether.
  room.OnPlayerLeftRoom({});
  room.OnPlayerLeftRoom({});
  world.Frame(kFrame);
  EXPECT_FALSE(room.readyToCount);
  EXPECT_EQ(room.txtTimer->text(), "Waiting for Players...");
}

// Answers every connection on a loopback port with `answer` (nothing at all when empty).
class CannedServer {
 public:
  explicit CannedServer(std::string answer) : answer_(std::move(answer)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is 0, so the system picks a free one; getsockname then reads it back for
    // Url.
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(fd_, 4);
    // Without an answer no thread accepts, but the listening socket still lets clients connect, so
    // they wait for a reply that does not come.
    if (!answer_.empty()) thread_ = std::thread([this] { Serve(); });
  }
  ~CannedServer() {
    // On Linux this wakes an accept that is still blocked, so the join below cannot hang when no
    // client has come.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/health"; }

 private:
  void Serve() {
    // One connection is served and then the thread ends, so each case of the probe test builds its
    // own server.
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    char request[2048];
    [[maybe_unused]] const ssize_t got = read(client, request, sizeof request);
    [[maybe_unused]] const ssize_t sent = write(client, answer_.data(), answer_.size());
    close(client);
  }
  std::string answer_;
  int fd_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

std::string Http(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST(Probe, OnlyAStatusFrom200To298IsReachableAndGivesEightyCharacters) {
  struct Case {
    int status;
    std::string body, expected;
  };
  const std::string eighty(80, 'x');
  // The result is always 80 characters when reachable: \"ok\" is followed by 78 zero characters
  // and a longer body is cut. Status 298 is still accepted while 299 is not, and failure gives an
  // empty string.
  for (const Case& c : {Case{200, "ok", std::string("ok") + std::string(78, '\0')}, Case{204, "", std::string(80, '\0')},
                        Case{200, eighty + "and more", eighty}, Case{298, "", std::string(80, '\0')}, Case{299, "ok", ""},
                        Case{301, "", ""}, Case{404, "missing", ""}, Case{503, "down", ""}}) {
    CannedServer server(Http(c.status, c.body));
    EXPECT_EQ(ChecarInternet::GetHtmlFromUri(server.Url()), c.expected) << c.status;
  }
}

TEST(Probe, NoServerAndOneThatNeverAnswersAreUnreachable) {
  std::string closedPort;
  {
    // The server is destroyed at the end of this block, which leaves a port number that nobody
    // listens on.
    CannedServer gone("");
    closedPort = gone.Url();
  }
  EXPECT_EQ(ChecarInternet::GetHtmlFromUri(closedPort), "");
  CannedServer silent("");  // listens, never answers: the total time-out ends the wait
  EXPECT_EQ(ChecarInternet::GetHtmlFromUri(silent.Url()), "");
  EXPECT_EQ(ChecarInternet::GetHtmlFromUri("http://"), "");
}

TEST(NameField, ACheatNameInAnyCaseUnlocksTheSecretAndAnEmptyFieldKeepsTheOldName) {
  engine::SavedData::OpenInMemory();
  engine::ServiceReports::Clear();
  engine::World world;
  auto& field = world.CreateObject("field").AddComponent<engine::TextField>();
  auto& placeholder = world.CreateObject("placeholder").AddComponent<engine::Label>("Your name");
  auto& saver = world.CreateObject("saver").AddComponent<SalvarNomePlayer>();
  saver.txtNome = &field;
  saver.txtPlaceHolder = &placeholder;
  // This counts over the whole report list, so the expected unlocks add up from case to case.
  const auto secrets = [] {
    int n = 0;
    for (const auto& r : engine::ServiceReports::All())
      n += r.id == GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd;
    return n;
  };
  struct Case {
    const char* typed;
    const char* stored;
    int unlocks;
  };
  // The stored name keeps the typed capitals although the cheat check ignores them. The empty
  // field leaves the old cheat name stored without unlocking again, so the count stays at 1.
  for (Case c : {Case{"Ana", "Ana", 0}, Case{"kLiFt", "kLiFt", 1}, Case{"", "kLiFt", 1}, Case{"blastking", "blastking", 2},
                 Case{"Zekas", "Zekas", 2}}) {
    field.SetText(c.typed);
    saver.SalvarNome();
    EXPECT_EQ(engine::SavedData::GetString("name"), c.stored) << c.typed;
    EXPECT_EQ(secrets(), c.unlocks) << c.typed;
  }
  EXPECT_EQ(placeholder.text(), "kLiFt");  // the empty field showed the stored name
  engine::SavedData::Close();
}

}  // namespace
}  // namespace swarmfire
