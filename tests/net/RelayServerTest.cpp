/*
 * Runs relays inside the test process and talks to them over loopback UDP. The server tests send
 * raw datagrams to a relay on its own thread and compare the bytes that come back with the relay's
 * counters, so that a forged sender address cannot draw more traffic than was sent. The embedded
 * relay test starts two copies on one port and connects a real client through the second.
 */
#include "engine/net/RelayServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "RawUdp.h"
#include "engine/net/EmbeddedRelay.h"
#include "engine/net/Limits.h"
#include "engine/net/NetworkClient.h"

using namespace engine::net;
using namespace std::chrono_literals;

namespace {

class RelayThread {
 public:
  RelayThread() : server_(Config()) {
    // Binding happens before the thread starts, so Port() already gives the system's choice when a
    // test reads it.
    EXPECT_TRUE(server_.Bind());
    thread_ = std::thread([this] { server_.Run(stop_); });
  }
  ~RelayThread() {
    stop_ = true;
    // Run uses server_ and stop_, so it must have returned before they are destroyed.
    thread_.join();
  }
  std::uint16_t Port() const { return server_.Port(); }
  const RelayStats& Stats() const { return server_.Stats(); }

 private:
  static RelayConfig Config() {
    RelayConfig c;
    c.port = 0;
    return c;
  }
  RelayServer server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(RelayServerTest, UnfinishedHandshakeNeverGetsMoreBytesThanItSent) {
  RelayThread relay;
  RawSocket spoofed(relay.Port());
  spoofed.Send(ConnectDatagram(1234));
  spoofed.Send(ConnectDatagram(1234));  // a repeat of the same attempt
  spoofed.Send(ConnectDatagram(5678));
  const std::size_t received = spoofed.Receive(1500ms);  // ENet alone would resend at 0.5 s and 1.5 s
  EXPECT_GT(received, 0u);
  EXPECT_LE(received, spoofed.sent);
  // Only the first of the three attempts may be answered: the repeat and the new attempt from the
  // same address both count as dropped.
  EXPECT_GE(relay.Stats().handshakesDropped.load(), 2u);
}

TEST(RelayServerTest, JunkDatagramsGetNoAnswer) {
  RelayThread relay;
  RawSocket junk(relay.Port());
  junk.Send({'h', 'e', 'l', 'l', 'o', '!', '!', '!'});
  junk.Send(std::vector<std::uint8_t>(1200, 0xAB));
  junk.Send({0x80});
  EXPECT_EQ(junk.Receive(300ms), 0u);
  EXPECT_EQ(relay.Stats().junkDatagrams.load(), 3u);
}

class Connected : public NetworkListener {
 public:
  void OnConnectedToMaster() override { connected = true; }
  bool connected = false;
};

bool ConnectWithin(NetworkClient& client, Connected& seen, const std::string& host, std::uint16_t port) {
  client.AddListener(&seen);
  if (!client.Connect(host, port)) return false;
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (!seen.connected && std::chrono::steady_clock::now() < end) {
    // The callback that sets the flag needs Service to be called, and no other thread does that
    // here.
    client.Service();
    std::this_thread::sleep_for(1ms);
  }
  return seen.connected;
}

TEST(EmbeddedRelayTest, FirstCopyServesSecondCopyUsesIt) {
  auto first = EmbeddedRelay::StartOrUseRunning(0);
  ASSERT_TRUE(first->RunsHere());
  // The port is taken by the first copy, which must stay alive because the client below ends up
  // talking to it.
  auto second = EmbeddedRelay::StartOrUseRunning(first->Port());
  EXPECT_FALSE(second->RunsHere());
  EXPECT_EQ(second->Port(), first->Port());
  NetworkClient client;
  Connected seen;
  EXPECT_TRUE(ConnectWithin(client, seen, second->Host(), second->Port()));
}

}  // namespace
