/*
 * Checks the relay's status pages over real HTTP on loopback, with a health page that depends on a
 * heartbeat, and the parsing of listen addresses.
 */
#include "StatusServer.h"

#include <thread>

#include <gtest/gtest.h>

#include "Heartbeat.h"
#include "RelayChildren.h"

namespace {

// /health answers from the main loop's pulse: a loop that stopped ticking reads unhealthy.
TEST(StatusServerTest, HealthFollowsTheHeartbeat) {
  Heartbeat heartbeat(50ms);
  StatusServer server({{"/health", [&] { return heartbeat.Alive() ? StatusServer::Page{200, "up\n"} : StatusServer::Page{503, "stalled\n"}; }}});
  std::string error;
  ASSERT_TRUE(server.Start("127.0.0.1:0", error)) << error;
  EXPECT_EQ(HttpGet(server.Port(), "/health").rfind("HTTP/1.1 200", 0), 0u);
  // 120 ms without a beat is well past the 50 ms limit, so the page turns to 503; one Beat brings
  // back 200.
  std::this_thread::sleep_for(120ms);
  EXPECT_EQ(HttpGet(server.Port(), "/health").rfind("HTTP/1.1 503", 0), 0u);
  heartbeat.Beat();
  EXPECT_EQ(HttpGet(server.Port(), "/health?probe=1").rfind("HTTP/1.1 200", 0), 0u);
}

TEST(StatusServerTest, AddressesAreCheckedBeforeListening) {
  struct Case { const char* address; bool valid; };
  // Ports 0 and 65535 are the accepted ends of the range; IPv6 needs brackets and a colon before
  // the port, and host names are refused.
  const Case cases[] = {{"127.0.0.1:9350", true}, {"[::1]:0", true}, {"0.0.0.0:65535", true}, {"localhost:9350", false},
                        {"127.0.0.1", false}, {"127.0.0.1:65536", false}, {"127.0.0.1:-1", false}, {"[::1]9350", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.address);
    std::string host, error;
    std::uint16_t port = 0;
    EXPECT_EQ(StatusServer::ParseAddress(k.address, host, port, error), k.valid);
    EXPECT_EQ(error.empty(), k.valid);
  }
}

}  // namespace
