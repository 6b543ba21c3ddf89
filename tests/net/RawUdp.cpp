/*
 * Builds an ENet connect request byte by byte and sends such datagrams through a plain UDP socket,
 * so tests can play peers that never complete a handshake. Put16 and Put32 append the fields, and
 * RawSocket counts the bytes it is given and the bytes that come back.
 */
#include "RawUdp.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Limits.h"

namespace {

// Appends the high byte first, as network order requires: 0x8FFF becomes 8F, FF.
void Put16(std::vector<std::uint8_t>& d, std::uint16_t v) {
  d.push_back(static_cast<std::uint8_t>(v >> 8));
  d.push_back(static_cast<std::uint8_t>(v & 0xFF));
}
void Put32(std::vector<std::uint8_t>& d, std::uint32_t v) {
  Put16(d, static_cast<std::uint16_t>(v >> 16));
  Put16(d, static_cast<std::uint16_t>(v & 0xFFFF));
}

}  // namespace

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
  // In ENet's order: MTU, window size, channel count, two bandwidths, three throttle settings, the
  // connect id and the user data, which here carries the protocol version.
  for (std::uint32_t v : {1400u, 32768u, 2u, 0u, 0u, 5000u, 2u, 2u, connectId, engine::net::kProtocolVersion}) Put32(d, v);
  return d;
}

RawSocket::RawSocket(std::uint16_t port, const std::string& from) : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  // The local port stays zero, so the system picks a free one.
  bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
  to_.sin_family = AF_INET;
  to_.sin_port = htons(port);
  to_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
}

RawSocket::~RawSocket() { close(fd_); }

void RawSocket::Send(const std::vector<std::uint8_t>& datagram) {
  sent += datagram.size();
  sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to_), sizeof to_);
}

std::size_t RawSocket::Receive(std::chrono::milliseconds window) {
  std::size_t total = 0;
  const auto end = std::chrono::steady_clock::now() + window;
  while (std::chrono::steady_clock::now() < end) {
    // Waits at most 10 ms at a time so the deadline is checked again even when nothing arrives.
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 10) <= 0) continue;
    std::uint8_t buffer[2048];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) total += static_cast<std::size_t>(n);
  }
  return total;
}
