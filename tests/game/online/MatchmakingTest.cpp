// Copies of the game meet in rooms on a loopback relay: quick match, rooms from the form, join by
// code, the full room's short count, the match start for everybody, and the exit.
#include <array>
#include <set>

#include "tests/game/online/OnlinePeers.h"

namespace swarmfire::testing {
namespace {

using namespace std::chrono_literals;

const std::string kRoom = "PhotonRoom.txtNomeServer";
std::string Slot(int i) { return "PhotonRoom.txtNomePlayers" + std::to_string(i); }
std::string Row(int i) { return "CarregandoDadosPlayersInGame.txtNomes" + std::to_string(i); }
// "SERVER_" and a whole number 0-9999 without leading zeros.
bool IsRoomName(const std::string& name) {
  const std::string number = name.starts_with("SERVER_") ? name.substr(7) : "";
  return !number.empty() && number.size() <= 4 && number.find_first_not_of("0123456789") == std::string::npos &&
         (number == "0" || number[0] != '0');
}

// The seconds of a countdown label ("12 s"), or -1 for any other text.
int Seconds(const std::string& label) {
  if (!label.ends_with(" s") || label.size() < 3) return -1;
  const std::string digits = label.substr(0, label.size() - 2);
  return digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : -1;
}

const std::array<std::string, 4> kPeers = {"p0", "p1", "p2", "p3"};

TEST(Matchmaking, QuickMatchCreatesARoomAndTheNextQuickMatchJoinsIt) {
  OnlinePeers peers;
  peers.Start("a", 4.5, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\nat 4 dump DUMP/room.json\n");
  std::this_thread::sleep_for(1500ms);
  peers.Start("b", 3, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\n", "--pref name=string:Ana --lang Portuguese");
  peers.Finish();
  const auto a = peers.Dump("a", "room"), b = peers.Dump("b");

  const std::string room = OnlinePeers::Text(a, kRoom);
  EXPECT_TRUE(IsRoomName(room)) << room;
  EXPECT_EQ(OnlinePeers::Text(b, kRoom), room);
  // Without a stored name the creator goes by the stand-in nickname.
  EXPECT_EQ(OnlinePeers::Text(a, Slot(0)), "DadereVeruz");
  EXPECT_EQ(OnlinePeers::Text(a, Slot(1)), "Ana");
  EXPECT_FALSE(OnlinePeers::Active(a, Slot(2)));
  const std::string mode = OnlinePeers::Text(a, "PhotonRoom.txtModoDeJogo");
  EXPECT_TRUE(mode == "Wave" || mode == "Arena") << mode;
  EXPECT_EQ(OnlinePeers::Text(b, "PhotonRoom.txtModoDeJogo"), mode);
  EXPECT_TRUE(OnlinePeers::Text(a, "BemVindoOnlineScript.txt").ends_with(", Player!"));
  EXPECT_TRUE(OnlinePeers::Text(b, "BemVindoOnlineScript.txt").ends_with(", Ana!"));
  // Two players: the slow count runs (20 s), shown as whole seconds.
  const int counted = Seconds(OnlinePeers::Text(a, "PhotonRoom.txtTimer"));
  EXPECT_TRUE(counted >= 10 && counted < 20) << OnlinePeers::Text(a, "PhotonRoom.txtTimer");
  // The relay's /health answered the probe.
  EXPECT_FALSE(OnlinePeers::Active(a, "ChecarInternet.TelaErroConexao"));
  EXPECT_FALSE(OnlinePeers::Active(b, "PhotonLobby.telaEntrarsSala"));
}

TEST(Matchmaking, APrivateRoomIsJoinedByItsCodeOnlyAndACodeWithLettersFails) {
  OnlinePeers peers;
  peers.Start("a", 7,
              "at 0.5 tap PhotonLobby.partidaPrivada\n"
              "at 0.6 tap PhotonLobby.CriarCustom\n"
              "at 1.5 dump DUMP/made.json\n");
  const auto made = peers.Dump("a", "made", 10s);
  const std::string room = OnlinePeers::Text(made, kRoom);
  ASSERT_TRUE(IsRoomName(room)) << made.dump();
  const std::string code = room.substr(7);
  std::string join =
      "at 0.5 type PhotonLobby.txtServerParaEntrar abc12\n"
      "at 0.6 tap PhotonLobby.EntrarNaSala\n"
      "at 1.5 dump DUMP/failed.json\n"
      "at 1.6 tap PhotonLobby.telaFalhaAoJoin.Fechar\n"
      "at 1.7 type PhotonLobby.txtServerParaEntrar ";
  join.append(code).append("\nat 1.8 tap PhotonLobby.EntrarNaSala\n");
  peers.Start("b", 3.5, join);
  peers.Start("c", 2.5, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\n");
  peers.Finish();

  const auto failed = peers.Dump("b", "failed");
  EXPECT_TRUE(OnlinePeers::Active(failed, "PhotonLobby.telaFalhaAoJoin"));
  EXPECT_TRUE(OnlinePeers::Active(failed, "PhotonLobby.crdVoltarTelas"));
  EXPECT_FALSE(OnlinePeers::Active(failed, "PhotonRoom.telaLobby"));
  const auto b = peers.Dump("b");
  EXPECT_EQ(OnlinePeers::Text(b, kRoom), room);
  EXPECT_FALSE(OnlinePeers::Active(b, "PhotonLobby.telaFalhaAoJoin"));
  EXPECT_FALSE(OnlinePeers::Active(b, "PhotonLobby.crdVoltarTelas"));
  EXPECT_EQ(OnlinePeers::Text(b, "PhotonRoom.txtModoDeJogo"), "Wave");  // the form's first mode
  // Neither has a stored name.
  EXPECT_EQ(OnlinePeers::Text(b, Slot(0)), "DadereVeruz");
  EXPECT_EQ(OnlinePeers::Text(b, Slot(1)), "DadereVeruz");
  // Quick match is not offered the private room: it makes one of its own.
  const auto c = peers.Dump("c");
  EXPECT_TRUE(IsRoomName(OnlinePeers::Text(c, kRoom)));
  EXPECT_NE(OnlinePeers::Text(c, kRoom), room);
  EXPECT_FALSE(OnlinePeers::Active(c, Slot(1)));
}

TEST(Matchmaking, AFullRoomCountsFromSixAndTheHostStartsTheMatchForEveryone) {
  OnlinePeers peers;
  const std::array<const char*, 4> names = {"Ana", "Bia", "Caio", "Duda"};
  peers.Start("p0", 16, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\nat 5.5 dump DUMP/full.json\nat 13.5 dump DUMP/match.json\n",
              "--pref name=string:Ana");
  std::this_thread::sleep_for(1500ms);
  for (int i = 1; i < 4; ++i) {
    std::string script = "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\nat 12 dump DUMP/match.json\n";
    if (i == 3) script.append("at 12.5 tap PhotonSairPartida.SairDoJogo\n");
    std::string pref = "--pref name=string:";
    pref.append(names[static_cast<size_t>(i)]);
    peers.Start(kPeers[static_cast<size_t>(i)], i == 3 ? 13.5 : 14.5, script, pref);
  }
  peers.Finish();

  // Four players: the count jumped from 20 s down to the short one.
  const auto full = peers.Dump("p0", "full");
  EXPECT_EQ(OnlinePeers::Text(full, Slot(0)), "Ana");
  std::set<std::string> joiners;  // the three joined at once, in the relay's order
  for (int i = 1; i < 4; ++i) joiners.insert(OnlinePeers::Text(full, Slot(i)));
  EXPECT_EQ(joiners, (std::set<std::string>{"Bia", "Caio", "Duda"}));
  const int left = Seconds(OnlinePeers::Text(full, "PhotonRoom.txtTimer"));
  EXPECT_TRUE(left >= 0 && left <= 6) << OnlinePeers::Text(full, "PhotonRoom.txtTimer");

  const auto host = peers.Dump("p0", "match");
  const std::string scene = host.value("scene", "");
  ASSERT_TRUE(scene == "OnlineHorda" || scene == "OnlineArena") << scene;
  const bool wave = scene == "OnlineHorda";
  for (int i = 0; i < 4; ++i) {
    const auto match = peers.Dump(kPeers[static_cast<size_t>(i)], "match");
    SCOPED_TRACE(i);
    EXPECT_EQ(match.value("scene", ""), scene);
    // One player object and one ship per player on every peer, and the mode's room objects once.
    EXPECT_EQ(OnlinePeers::Count(match, "PhotonNetworkPlayer"), 4);
    EXPECT_EQ(OnlinePeers::Count(match, wave ? "PhotonPlayer" : "PhotonPlayerArena"), 4);
    EXPECT_EQ(OnlinePeers::Count(match, wave ? "PhotonPlayerArena" : "PhotonPlayer"), 0);
    EXPECT_EQ(OnlinePeers::Count(match, "PhotonSpawnerBonus"), wave ? 1 : 0);
    EXPECT_EQ(OnlinePeers::Count(match, "PortalHolder"), wave ? 1 : 0);
    EXPECT_EQ(OnlinePeers::Count(match, "SpawnerArena"), wave ? 0 : 1);
    for (int row = 0; row < 4; ++row)
      EXPECT_EQ(OnlinePeers::Text(match, Row(row)), std::to_string(row + 1) + " - " + OnlinePeers::Text(full, Slot(row)));
  }
  // The exit goes back to the menu; the others keep the leaver's row.
  EXPECT_EQ(peers.Dump("p3").value("scene", ""), "Main");
  const auto after = peers.Dump("p0");
  int leaver = 0;
  while (leaver < 4 && OnlinePeers::Text(full, Slot(leaver)) != "Duda") ++leaver;
  EXPECT_EQ(OnlinePeers::Text(after, Row(leaver)), std::to_string(leaver + 1) + " - Duda");
  EXPECT_EQ(OnlinePeers::Text(after, "CarregandoDadosPlayersInGame.txtKills" + std::to_string(leaver)), ": 0");
}

// Two of four never report the loaded match scene and leave: the host still has the two who
// did create their players.
TEST(Matchmaking, PlayersWhoLeaveBeforeReportingDoNotHoldTheMatchStart) {
  OnlinePeers peers;
  peers.Start("a", 24, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\nat 20 dump DUMP/match.json\n");
  std::this_thread::sleep_for(1500ms);
  peers.Start("b", 21.5, "at 0.5 tap PhotonLobby.BotaoQuickMatchPress\n");
  std::this_thread::sleep_for(2500ms);
  Client silent1(peers.relay, "silent1"), silent2(peers.relay, "silent2");
  for (Client* c : {&silent1, &silent2}) {
    c->Send("random");
    c->Expect("joined SERVER_");
  }
  // The full room's count runs out and the host loads the match for all four.
  for (Client* c : {&silent1, &silent2}) c->Expect("scene ", 18s);
  std::this_thread::sleep_for(1s);
  for (Client* c : {&silent1, &silent2}) c->Send("leave");
  peers.Finish();

  for (const char* name : {"a", "b"}) {
    const auto match = peers.Dump(name, name == std::string("a") ? "match" : "exit");  // both still in
    SCOPED_TRACE(name);
    EXPECT_EQ(OnlinePeers::Count(match, "PhotonNetworkPlayer"), 2);
    EXPECT_EQ(OnlinePeers::Count(match, "PhotonPlayer") + OnlinePeers::Count(match, "PhotonPlayerArena"), 2);
  }
}

}  // namespace
}  // namespace swarmfire::testing
