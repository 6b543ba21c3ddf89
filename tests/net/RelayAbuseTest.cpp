// What strangers and broken clients can throw at a relay program, with small limits: the log,
// the memory and the slots stay bounded, and real players still get in.
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "RawUdp.h"
#include "RelayChildren.h"
#include "engine/net/ViewId.h"

using engine::net::MakeViewId;

namespace {

std::size_t CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  std::size_t n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// Foreign transforms, wrong-channel messages and forged connection attempts are counted and
// summed up per period, not written one line each.
TEST(RelayAbuseTest, FloodsLeaveOnlySummariesInTheLog) {
  Relay relay({"--log-summary-ms", "300"});
  Client owner(relay, "A"), forger(relay, "B");
  MeetIn("SERVER_1", {&owner, &forger});
  const std::string ship = std::to_string(MakeViewId(1, 1));
  owner.Send("spawn PhotonPrefabs/PhotonPlayer 0 0 0");
  forger.Expect("spawned " + ship);
  forger.Send("flood 2000 raw transform " + ship + " 9 9");
  forger.Send("flood 300 rawvia 1 1 setp 2 x=i:1");
  RawSocket stranger(static_cast<std::uint16_t>(relay.port), "127.0.0.2");
  for (std::uint32_t i = 0; i < 2000; ++i) stranger.Send(ConnectDatagram(1000 + i));
  forger.Send("echo done");
  forger.Expect("echo done", 10s);

  const std::vector<std::string>& lines = relay.process->Drain(1500ms);
  EXPECT_LT(lines.size(), 80u);
  EXPECT_GE(CountContaining(lines, "transforms for foreign or unknown objects dropped"), 1u);
  EXPECT_GE(CountContaining(lines, "connection attempts over the half-open caps refused"), 1u);
  EXPECT_GE(CountContaining(lines, "requests refused (wrong_channel)"), 1u);
}

TEST(RelayAbuseTest, UnreliableMessagesOnTheOrderedChannelAreRefused) {
  Relay relay;
  Client a(relay, "A"), watcher(relay, "W");
  MeetIn("SERVER_2", {&a, &watcher});
  a.Send("rawvia 0 0 setp 1 kills=i:5");
  a.Expect("refused 5 unreliable message on the ordered channel");
  a.Send("setp 1 kills=i:1");
  EXPECT_EQ(watcher.Expect("props 1 "), "props 1 kills=i:1");
}

// A client that acknowledges nothing is cut off once too much waits for it, long before its
// time-out, and the room carries on.
TEST(RelayAbuseTest, ClientThatAcknowledgesNothingIsCutOff) {
  Relay relay({"--max-queued-messages", "100", "--peer-timeout-ms", "10000"});
  Client writer(relay, "A"), stalled(relay, "B");
  MeetIn("SERVER_3", {&writer, &stalled});
  writer.Expect("entered 2");
  stalled.Send("freeze 3000");
  std::this_thread::sleep_for(100ms);
  writer.Send("flood 400 setp 1 x=i:1");
  writer.Expect("player-left 2", 2500ms);
  const auto& lines = relay.process->Drain(100ms);
  EXPECT_EQ(CountContaining(lines, "waiting for its acknowledgement"), 1u) << "the writer, which acknowledges, stays";
}

// Forged connection attempts from several addresses never take the slots real players need.
TEST(RelayAbuseTest, ForgedHandshakesLeaveSlotsForRealPlayers) {
  Relay relay({"--max-peers", "24", "--max-half-open", "20", "--half-open-per-address", "2"});
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    std::vector<std::unique_ptr<RawSocket>> strangers;
    for (int a = 2; a < 10; ++a)
      strangers.push_back(std::make_unique<RawSocket>(static_cast<std::uint16_t>(relay.port), "127.0.0." + std::to_string(a)));
    for (std::uint32_t id = 1; !stop; ++id) {
      for (auto& s : strangers) s->Send(ConnectDatagram(id));
      if (id % 64 == 0) std::this_thread::sleep_for(1ms);
    }
  });
  std::this_thread::sleep_for(300ms);
  {
    Client a(relay, "A"), b(relay, "B"), c(relay, "C");
    MeetIn("SERVER_4", {&a, &b, &c});
  }
  stop = true;
  flood.join();
}

// A reliable message over the size bound would stall its sender until time-out: it is refused
// at once and the sender let go.
TEST(RelayAbuseTest, OversizedMessageIsRefusedAtOnce) {
  Relay relay({"--peer-timeout-ms", "10000"});
  Client a(relay, "A");
  a.Send("raw bytes 70000");
  a.Expect("refused 255 message over 65536 bytes", 2s);
  a.Expect("disconnected", 2s);
}

}  // namespace
