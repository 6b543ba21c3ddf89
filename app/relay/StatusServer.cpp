/*
 * Runs a minimal HTTP server on one background thread. Start parses the address, opens a listening
 * socket and a wake pipe, then launches Serve, which polls the pipe, the listener and the open
 * connections together. When a request is complete, Answer looks its path up in the page table and
 * runs the handler on that same thread. Stop writes to the pipe, joins the thread and only then
 * closes the descriptors.
 */
#include "StatusServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kMaxConnections = 32;
// Checked after each read of up to 2048 bytes, so the stored text can pass it by less than one
// read.
constexpr std::size_t kMaxRequestBytes = 8192;
constexpr auto kRequestTime = std::chrono::seconds(2);  // a client that dawdles is cut off

const char* StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 503: return "Service Unavailable";
    // Covers 400 and any status without a case of its own.
    default: return "Bad Request";
  }
}

std::string Response(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
         "\r\nContent-Type: text/plain; version=0.0.4; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

struct Connection {
  int fd;
  std::string received;
  // Set once on accept and not moved by incoming bytes, so sending slowly does not keep a
  // connection open.
  std::chrono::steady_clock::time_point deadline;
};

}  // namespace

bool StatusServer::ParseAddress(const std::string& address, std::string& host, std::uint16_t& port, std::string& error) {
  std::string portText;
  if (!address.empty() && address.front() == '[') {
    // For "[::1]:9350" the "]:" is at 4, which gives host "::1" without brackets and port text
    // "9350".
    const auto close = address.find("]:");
    if (close == std::string::npos) return error = "'" + address + "' is not [IPv6]:PORT", false;
    host = address.substr(1, close - 1);
    portText = address.substr(close + 2);
  } else {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) return error = "'" + address + "' is not HOST:PORT", false;
    host = address.substr(0, colon);
    portText = address.substr(colon + 1);
  }
  // Sized for an IPv6 address, the larger of the two kinds. Only numeric addresses pass; a name
  // such as localhost is refused because nothing is looked up.
  unsigned char scratch[sizeof(in6_addr)];
  if (inet_pton(AF_INET, host.c_str(), scratch) != 1 && inet_pton(AF_INET6, host.c_str(), scratch) != 1)
    return error = "'" + host + "' is not an IP address", false;
  // The tests run in this order so that stoul sees one to five digits and cannot throw; 65536 has
  // five digits and is caught by the last test.
  if (portText.empty() || portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
      std::stoul(portText) > 65535)
    return error = "port '" + portText + "' is not in the range 0-65535", false;
  port = static_cast<std::uint16_t>(std::stoul(portText));
  return true;
}

bool StatusServer::Start(const std::string& address, std::string& error) {
  std::string host;
  std::uint16_t port = 0;
  if (!ParseAddress(address, host, port, error)) return false;
  sockaddr_storage storage{};
  socklen_t length;
  // ParseAddress has removed the brackets, so a colon in the host can only mean IPv6.
  const bool v6 = host.find(':') != std::string::npos;
  if (v6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(port);
    inet_pton(AF_INET6, host.c_str(), &a->sin6_addr);
    length = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    inet_pton(AF_INET, host.c_str(), &a->sin_addr);
    length = sizeof *a;
  }
  listener_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  if (listener_ < 0 || setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      bind(listener_, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(listener_, 16) != 0 ||
      pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    // The message is built before Stop, whose close calls may change errno.
    error = "cannot listen on " + address + ": " + std::strerror(errno);
    Stop();
    return false;
  }
  // Port 0 lets the system choose, so the real port is read back from the socket for Port().
  getsockname(listener_, reinterpret_cast<sockaddr*>(&storage), &length);
  port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  thread_ = std::thread([this] { Serve(); });
  return true;
}

// Also cleans up after a failed Start, when there is no thread yet and some descriptors are still
// -1. A repeated call finds nothing left to do. The join must come before the closing, as Serve
// uses these descriptors until it returns.
void StatusServer::Stop() {
  if (thread_.joinable()) {
    const char byte = 0;
    if (write(wake_[1], &byte, 1) < 0) {}  // the pipe is ours and empty: it cannot fail here
    thread_.join();
  }
  for (int* fd : {&listener_, &wake_[0], &wake_[1]}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

void StatusServer::Serve() {
  std::vector<Connection> connections;
  for (;;) {
    // Slot 0 is the wake pipe, slot 1 the listener, and connection i sits at i + 2. New clients
    // are therefore accepted only after the loop over connections, or the indexes would no longer
    // match.
    std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Connection& c : connections) fds.push_back({c.fd, POLLIN, 0});
    // The 100 ms limit brings the loop round to check deadlines even when no socket has anything
    // to report.
    poll(fds.data(), fds.size(), 100);
    if (fds[0].revents) break;
    const auto now = std::chrono::steady_clock::now();
    std::vector<Connection> open;
    for (std::size_t i = 0; i < connections.size(); ++i) {
      Connection& c = connections[i];
      bool done = now > c.deadline;
      if (!done && fds[i + 2].revents) {
        char chunk[2048];
        const ssize_t n = recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) c.received.append(chunk, static_cast<std::size_t>(n));
        // A blank line ends the request headers. Reaching the size limit also counts as complete,
        // so such a request is answered from what has arrived.
        const bool complete = c.received.find("\r\n\r\n") != std::string::npos || c.received.size() >= kMaxRequestBytes;
        if (complete) {
          const std::string reply = Answer(c.received);
          if (send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) {}  // a client that left needs no answer
        }
        done = complete || n == 0 || (n < 0 && errno != EAGAIN);
      }
      if (done) close(c.fd);
      else open.push_back(std::move(c));
    }
    connections = std::move(open);
    if (fds[1].revents) {
      int fd;
      while ((fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        // Clients over the limit are accepted and closed at once, which keeps them from waiting in
        // the listen queue.
        if (connections.size() >= kMaxConnections) close(fd);
        else connections.push_back(Connection{fd, {}, now + kRequestTime});
      }
    }
  }
  for (const Connection& c : connections) close(c.fd);
}

std::string StatusServer::Answer(const std::string& request) const {
  const auto lineEnd = request.find("\r\n");
  const std::string line = request.substr(0, lineEnd);
  const auto space = line.find(' ');
  // Without a first space, npos + 1 wraps to 0 and this search fails too; the next line handles
  // both cases.
  const auto second = line.find(' ', space + 1);
  if (space == std::string::npos || second == std::string::npos) return Response(400, "bad request\n");
  if (line.substr(0, space) != "GET") return Response(405, "GET only\n");
  // For "GET /metrics?x=1 HTTP/1.1" the spaces are at 3 and 16, giving "/metrics?x=1"; cutting at
  // the question mark leaves "/metrics". Without one, find returns npos and the whole path stays.
  std::string path = line.substr(space + 1, second - space - 1);
  path = path.substr(0, path.find('?'));
  auto it = pages_.find(path);
  if (it == pages_.end()) return Response(404, "no such page\n");
  // The handler runs on the server's thread, so what it reads must allow access from there.
  const Page page = it->second();
  return Response(page.status, page.body);
}
