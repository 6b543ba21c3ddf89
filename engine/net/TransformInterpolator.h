#pragma once

#include <deque>

#include "engine/net/Messages.h"

namespace engine::net {

// Smooths a remote object's transform: samples are shown a fixed delay late, blended
// between the two received states around that moment (rotation the short way round).
class TransformInterpolator {
 public:
  explicit TransformInterpolator(double delaySeconds = 0.1) : delay_(delaySeconds) {}

  void Push(double receivedAt, const TransformState& state);
  // The state to show at time now; the newest state once the samples run out.
  TransformState Sample(double now) const;
  bool Empty() const { return samples_.empty(); }

 private:
  struct Sample_ {
    double time;
    TransformState state;
  };
  double delay_;
  std::deque<Sample_> samples_;
};

}  // namespace engine::net
