#include "engine/net/RelayServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/EmbeddedRelay.h"
#include "engine/net/Limits.h"
#include "engine/net/NetworkClient.h"

using namespace engine::net;
using namespace std::chrono_literals;

namespace {

class RelayThread {
 public:
  RelayThread() : server_(Config()) {
    EXPECT_TRUE(server_.Bind());
    thread_ = std::thread([this] { server_.Run(stop_); });
  }
  ~RelayThread() {
    stop_ = true;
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

void Put16(std::vector<std::uint8_t>& d, std::uint16_t v) { d.push_back(v >> 8); d.push_back(v & 0xFF); }
void Put32(std::vector<std::uint8_t>& d, std::uint32_t v) { Put16(d, v >> 16); Put16(d, v & 0xFFFF); }

// An ENet connect request as a client would send it, from a socket that never answers.
std::vector<std::uint8_t> ConnectDatagram(std::uint32_t connectId) {
  std::vector<std::uint8_t> d;
  Put16(d, 0x8000 | 0x0FFF);  // sent-time flag, no peer yet
  Put16(d, 0);                // sent time
  d.push_back(0x82);          // connect, acknowledge wanted
  d.push_back(0xFF);
  Put16(d, 1);
  Put16(d, 0);                // outgoing peer id
  d.push_back(0xFF);
  d.push_back(0xFF);
  for (std::uint32_t v : {1400u, 32768u, 2u, 0u, 0u, 5000u, 2u, 2u, connectId, kProtocolVersion}) Put32(d, v);
  return d;
}

class RawSocket {
 public:
  explicit RawSocket(std::uint16_t port) : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    to_.sin_family = AF_INET;
    to_.sin_port = htons(port);
    to_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  ~RawSocket() { close(fd_); }
  void Send(const std::vector<std::uint8_t>& d) {
    sent += d.size();
    sendto(fd_, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to_), sizeof to_);
  }
  // Bytes received over the window.
  std::size_t Receive(std::chrono::milliseconds window) {
    std::size_t total = 0;
    const auto end = std::chrono::steady_clock::now() + window;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      std::uint8_t buffer[2048];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n > 0) total += static_cast<std::size_t>(n);
    }
    return total;
  }
  std::size_t sent = 0;

 private:
  int fd_;
  sockaddr_in to_{};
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
    client.Service();
    std::this_thread::sleep_for(1ms);
  }
  return seen.connected;
}

TEST(EmbeddedRelayTest, FirstCopyServesSecondCopyUsesIt) {
  auto first = EmbeddedRelay::StartOrUseRunning(0);
  ASSERT_TRUE(first->RunsHere());
  auto second = EmbeddedRelay::StartOrUseRunning(first->Port());
  EXPECT_FALSE(second->RunsHere());
  EXPECT_EQ(second->Port(), first->Port());
  NetworkClient client;
  Connected seen;
  EXPECT_TRUE(ConnectWithin(client, seen, second->Host(), second->Port()));
}

}  // namespace
