/*
 * Reports a single gauge sample fixed at 1: being able to answer at all is the whole message.
 */
#include "HealthCheck.h"

std::vector<prometheus::MetricFamily> HealthCheck::Collect() const {
  prometheus::MetricFamily family;
  family.name = "swarmfire_relay_up";
  family.help = "1 while the relay serves";
  family.type = prometheus::MetricType::Gauge;
  prometheus::ClientMetric metric;
  metric.gauge.value = 1;
  family.metric.push_back(metric);
  return {family};
}
