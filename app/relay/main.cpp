// swarmfire-relay: rooms, properties, remote calls and object fan-out for online matches.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include <prometheus/exposer.h>
#include <spdlog/spdlog.h>
#include <systemd/sd-daemon.h>

#include "HealthCheck.h"
#include "RelayMetrics.h"
#include "RelayOptions.h"
#include "engine/net/RelayServer.h"

namespace {

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop.store(true); }

}  // namespace

int main(int argc, char** argv) {
  RelayOptions options;
  std::string error;
  bool help = false;
  if (!options.Parse(argc, argv, error, help)) {
    std::fprintf(help ? stdout : stderr, "%s\n", error.c_str());
    return help ? 0 : 2;
  }
  spdlog::set_level(spdlog::level::from_str(options.logLevel));
  spdlog::flush_on(spdlog::level::info);

  struct sigaction action{};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  engine::net::RelayServer server(options.relay);
  if (!server.Bind()) return 1;

  std::unique_ptr<prometheus::Exposer> exposer;
  auto metrics = std::make_shared<RelayMetrics>(server.Stats());
  auto health = std::make_shared<HealthCheck>();
  if (!options.metricsAddress.empty()) {
    try {
      exposer = std::make_unique<prometheus::Exposer>(options.metricsAddress, 1);
      exposer->RegisterCollectable(metrics, "/metrics");
      exposer->RegisterCollectable(health, "/health");
      const std::vector<int> ports = exposer->GetListeningPorts();
      spdlog::info("relay: /health and /metrics on port {}", ports.empty() ? 0 : ports.front());
    } catch (const std::exception& e) {
      spdlog::error("relay: cannot serve metrics on {}: {}", options.metricsAddress, e.what());
      return 1;
    }
  }

  sd_notify(0, "READY=1\nSTATUS=serving");
  while (!gStop.load()) server.Poll(5);
  sd_notify(0, "STOPPING=1");
  server.Shutdown(2000);  // peers are told goodbye; well inside systemd's stop timeout
  exposer.reset();
  return 0;
}
