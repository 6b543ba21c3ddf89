/*
 * Starts the relay and test clients as child processes and drives them by lines of text, for tests
 * that need the real programs. A Relay reads its ports from the log the process prints, a Client
 * takes that port and connects in its constructor, and MeetIn then brings several clients into one
 * room. HttpGet fetches a page from a loopback port.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ChildProcess.h"

using namespace std::chrono_literals;

// A relay program on a free loopback port, and line-driven test clients connected to it.
class Relay {
 public:
  explicit Relay(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--port", "0"};
    // The defaults are added only for flags the caller did not pass, so {"--peer-timeout-ms",
    // "10000"} goes through once, without the default 1000 beside it.
    const auto given = [&](const char* flag) { return std::find(extra.begin(), extra.end(), flag) != extra.end(); };
    if (!given("--metrics")) args.insert(args.end(), {"--metrics", ""});
    if (!given("--peer-timeout-ms")) args.insert(args.end(), {"--peer-timeout-ms", "1000"});
    args.insert(args.end(), extra.begin(), extra.end());
    process = std::make_unique<ChildProcess>(SWARMFIRE_RELAY_BIN, args);
    process->WaitFor("[", 5s);
    for (const std::string& l : process->Drain(200ms)) {
      // The first number found is kept; if no drained line has the text, the port stays 0.
      port = port ? port : NumberAfter(l, "listening on 127.0.0.1:");
      metricsPort = metricsPort ? metricsPort : NumberAfter(l, "metrics on port ");
    }
  }
  static int NumberAfter(const std::string& line, const std::string& text) {
    const auto at = line.find(text);
    // atoi stops at the first character that is not a digit, so text may follow the number; 0
    // means the text is not in the line.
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
  // Returns the line that matched so callers can check the rest of it. A timeout records a failure
  // but does not stop the test, and gives an empty string.
  std::string Expect(const std::string& prefix, std::chrono::milliseconds timeout = 5s) {
    auto line = process.WaitFor(prefix, timeout);
    EXPECT_TRUE(line) << "no '" << prefix << "'";
    return line.value_or("");
  }
  ChildProcess process;
};


// The whole HTTP/1.0 answer to GET path on a loopback port; empty when nothing answers.
inline std::string HttpGet(int port, const std::string& path) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string response;
  const std::string request = "GET " + path + " HTTP/1.0\r\nHost: localhost\r\n\r\n";
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && write(fd, request.data(), request.size()) > 0) {
    char chunk[4096];
    // An HTTP/1.0 answer ends when the server closes the connection, so reading goes on until read
    // returns 0 or fails.
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) response.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  return response;
}

// The first client creates the room (16 places), the others join it in order: actors 1, 2, ...
inline void MeetIn(const std::string& room, std::initializer_list<Client*> clients) {
  for (Client* c : clients) {
    c->Send((c == *clients.begin() ? "create " + room + " 16 1 1" : "join " + room));
    // Waiting for each join before the next command is sent is what makes the actor numbers follow
    // the order of the list.
    c->Expect("joined " + room);
  }
}
