/*
 * Turns the relay's shared counters into Prometheus metric families. Collect reads each atomic
 * through one small lambda and passes the number to Family, which wraps it as a family with one
 * sample. Refusals differ: they become one family with a labelled sample per reason. Nothing is
 * cached, so each call reports the values of that moment.
 */
#include "RelayMetrics.h"

namespace {

prometheus::MetricFamily Family(const char* name, const char* help, prometheus::MetricType type, double value) {
  prometheus::MetricFamily family;
  family.name = name;
  family.help = help;
  family.type = type;
  prometheus::ClientMetric metric;
  // Prometheus samples keep counters and gauges in separate fields, and the family's type decides
  // which one is written out, so the value must go into the matching one.
  if (type == prometheus::MetricType::Counter) metric.counter.value = value;
  else metric.gauge.value = value;
  family.metric.push_back(metric);
  return family;
}

}  // namespace

std::vector<prometheus::MetricFamily> RelayMetrics::Collect() const {
  using prometheus::MetricType;
  // Relaxed loads suffice because each number stands alone; two values in one result may come from
  // slightly different moments.
  auto get = [](const std::atomic<std::uint64_t>& v) { return static_cast<double>(v.load(std::memory_order_relaxed)); };
  prometheus::MetricFamily refused = Family("swarmfire_relay_refused_total", "Requests refused, by reason", MetricType::Counter, 0);
  // Family adds one unlabelled sample with value 0. It is removed so that only the per-reason
  // samples remain.
  refused.metric.clear();
  for (std::size_t i = 0; i < stats_.refused.size(); ++i) {
    prometheus::ClientMetric metric;
    // The index doubles as the enum value: slot i counts Refusal i, so the array and the enum must
    // keep the same order.
    metric.label.push_back({"reason", engine::net::RefusalName(static_cast<engine::net::Refusal>(i))});
    metric.counter.value = get(stats_.refused[i]);
    refused.metric.push_back(metric);
  }
  return {
      refused,
      Family("swarmfire_relay_peers", "Connected clients", MetricType::Gauge, get(stats_.peers)),
      Family("swarmfire_relay_rooms", "Open rooms", MetricType::Gauge, get(stats_.rooms)),
      Family("swarmfire_relay_messages_in_total", "Messages received", MetricType::Counter, get(stats_.messagesIn)),
      Family("swarmfire_relay_messages_out_total", "Messages sent, counted per recipient", MetricType::Counter, get(stats_.messagesOut)),
      Family("swarmfire_relay_bytes_in_total", "Message bytes received", MetricType::Counter, get(stats_.bytesIn)),
      Family("swarmfire_relay_bytes_out_total", "Message bytes sent", MetricType::Counter, get(stats_.bytesOut)),
      Family("swarmfire_relay_join_failures_total", "Create, join and random-join attempts that failed", MetricType::Counter, get(stats_.joinFailures)),
      Family("swarmfire_relay_junk_datagrams_total", "Datagrams dropped before ENet parsed them", MetricType::Counter, get(stats_.junkDatagrams)),
      Family("swarmfire_relay_handshakes_dropped_total", "Connection attempts dropped unanswered", MetricType::Counter, get(stats_.handshakesDropped)),
      Family("swarmfire_relay_handshakes_refused_total", "Connection attempts over the half-open caps", MetricType::Counter, get(stats_.handshakesRefused)),
      Family("swarmfire_relay_peers_dropped_total", "Clients cut off for a full send queue or an oversized message", MetricType::Counter, get(stats_.peersDropped)),
      Family("swarmfire_relay_transforms_dropped_total", "Transform updates for unknown or foreign objects", MetricType::Counter, get(stats_.transformsDropped)),
  };
}
