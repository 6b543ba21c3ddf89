#pragma once

#include <vector>

#include <prometheus/collectable.h>
#include <prometheus/metric_family.h>

#include "engine/net/RelayStats.h"

// The relay's counters in the Prometheus text format, read when /metrics is scraped.
class RelayMetrics : public prometheus::Collectable {
 public:
  explicit RelayMetrics(const engine::net::RelayStats& stats) : stats_(stats) {}
  std::vector<prometheus::MetricFamily> Collect() const override;

 private:
  const engine::net::RelayStats& stats_;
};
