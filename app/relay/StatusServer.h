#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>

// A small HTTP server for /health and /metrics on a thread of its own. Each request gets one
// answer and the connection closes; Stop returns at once, whatever clients are doing.
class StatusServer {
 public:
  struct Page {
    int status = 200;
    std::string body;
  };
  using Handler = std::function<Page()>;

  explicit StatusServer(std::map<std::string, Handler> pages) : pages_(std::move(pages)) {}
  ~StatusServer() { Stop(); }
  StatusServer(const StatusServer&) = delete;
  StatusServer& operator=(const StatusServer&) = delete;

  // Listens on HOST:PORT (IPv4, or [IPv6]); false with the reason, the OS error included.
  bool Start(const std::string& address, std::string& error);
  std::uint16_t Port() const { return port_; }
  void Stop();

  // Splits HOST:PORT and checks both; false with the reason.
  static bool ParseAddress(const std::string& address, std::string& host, std::uint16_t& port, std::string& error);

 private:
  void Serve();
  std::string Answer(const std::string& request) const;

  std::map<std::string, Handler> pages_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::thread thread_;
};
