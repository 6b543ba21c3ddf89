// swarmfire-relay: rooms, properties, remote calls and object fan-out for online matches.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include <prometheus/text_serializer.h>
#include <spdlog/spdlog.h>
#include <systemd/sd-daemon.h>

#include "Heartbeat.h"
#include "RelayMetrics.h"
#include "RelayOptions.h"
#include "StatusServer.h"
#include "engine/net/RelayServer.h"

namespace {

std::atomic<bool> gStop{false};

// Only sets the flag, since very little may be called inside a signal handler; the main loop sees
// it after the current Poll.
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
  // Writing to a closed connection then returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  engine::net::RelayServer server(options.relay);
  Heartbeat heartbeat;
  const RelayMetrics metrics(server.Stats());
  // Declared after heartbeat and metrics, which its handlers refer to, so it is destroyed first
  // and its thread is joined while they still exist.
  StatusServer status({
      {"/health", [&heartbeat] {
         return heartbeat.Alive() ? StatusServer::Page{200, "swarmfire_relay_up 1\n"} : StatusServer::Page{503, "swarmfire_relay_up 0\n"};
       }},
      {"/metrics", [&metrics] { return StatusServer::Page{200, prometheus::TextSerializer().Serialize(metrics.Collect())}; }},
  });
  // Before the relay's socket, so that a status port in use stops the start before "listening".
  if (!options.metricsAddress.empty()) {
    if (!status.Start(options.metricsAddress, error)) {
      spdlog::error("relay: /health and /metrics: {}", error);
      return 1;
    }
    spdlog::info("relay: /health and /metrics on port {}", status.Port());
  }
  if (!server.Bind()) return 1;

  // Sent only after the sockets are open, so systemd does not report the service as started too
  // early. Outside systemd the call does nothing.
  sd_notify(0, "READY=1\nSTATUS=serving");
  while (!gStop.load()) {
    server.Poll(5);
    // If one round takes longer than the default second, /health answers 503 until the next beat.
    heartbeat.Beat();
  }
  sd_notify(0, "STOPPING=1");
  // No beats follow the loop, so the status thread ends before the shutdown wait could make the
  // pulse look stale.
  status.Stop();
  server.Shutdown(1000);  // peers are told goodbye; well inside systemd's stop timeout
  return 0;
}
