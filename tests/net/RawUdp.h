#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <netinet/in.h>

// An ENet connect request as a client would send it.
std::vector<std::uint8_t> ConnectDatagram(std::uint32_t connectId);

// A UDP socket on loopback that sends what it is given and never answers; from is the source
// address (any of 127.0.0.0/8), so one test can play many strangers.
class RawSocket {
 public:
  explicit RawSocket(std::uint16_t port, const std::string& from = "127.0.0.1");
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  void Send(const std::vector<std::uint8_t>& datagram);
  // Bytes received over the window.
  std::size_t Receive(std::chrono::milliseconds window);
  std::size_t sent = 0;

 private:
  int fd_;
  sockaddr_in to_{};
};
