#pragma once

#include <vector>

#include <prometheus/collectable.h>
#include <prometheus/metric_family.h>

// Served at /health: answers 200 with an "up" gauge while the relay process runs.
class HealthCheck : public prometheus::Collectable {
 public:
  std::vector<prometheus::MetricFamily> Collect() const override;
};
