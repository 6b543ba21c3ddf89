#include "RelayMetrics.h"

namespace {

prometheus::MetricFamily Family(const char* name, const char* help, prometheus::MetricType type, double value) {
  prometheus::MetricFamily family;
  family.name = name;
  family.help = help;
  family.type = type;
  prometheus::ClientMetric metric;
  if (type == prometheus::MetricType::Counter) metric.counter.value = value;
  else metric.gauge.value = value;
  family.metric.push_back(metric);
  return family;
}

}  // namespace

std::vector<prometheus::MetricFamily> RelayMetrics::Collect() const {
  using prometheus::MetricType;
  auto get = [](const std::atomic<std::uint64_t>& v) { return static_cast<double>(v.load(std::memory_order_relaxed)); };
  return {
      Family("swarmfire_relay_peers", "Connected clients", MetricType::Gauge, get(stats_.peers)),
      Family("swarmfire_relay_rooms", "Open rooms", MetricType::Gauge, get(stats_.rooms)),
      Family("swarmfire_relay_messages_in_total", "Messages received", MetricType::Counter, get(stats_.messagesIn)),
      Family("swarmfire_relay_messages_out_total", "Messages sent, counted per recipient", MetricType::Counter, get(stats_.messagesOut)),
      Family("swarmfire_relay_bytes_in_total", "Message bytes received", MetricType::Counter, get(stats_.bytesIn)),
      Family("swarmfire_relay_bytes_out_total", "Message bytes sent", MetricType::Counter, get(stats_.bytesOut)),
      Family("swarmfire_relay_refused_total", "Requests refused by the relay's rules", MetricType::Counter, get(stats_.refused)),
      Family("swarmfire_relay_malformed_total", "Messages that failed to decode", MetricType::Counter, get(stats_.decodeErrors)),
      Family("swarmfire_relay_junk_datagrams_total", "Datagrams dropped before ENet parsed them", MetricType::Counter, get(stats_.junkDatagrams)),
      Family("swarmfire_relay_handshakes_dropped_total", "Connection attempts dropped unanswered", MetricType::Counter, get(stats_.handshakesDropped)),
      Family("swarmfire_relay_transforms_dropped_total", "Transform updates for unknown or foreign objects", MetricType::Counter, get(stats_.transformsDropped)),
  };
}
