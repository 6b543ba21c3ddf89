#pragma once

#include <atomic>
#include <chrono>

// The main loop's pulse, read by /health on another thread: a loop that stopped ticking must
// not look healthy.
class Heartbeat {
 public:
  explicit Heartbeat(std::chrono::milliseconds staleAfter = std::chrono::seconds(1)) : staleAfter_(staleAfter) { Beat(); }
  void Beat() { last_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed); }
  bool Alive() const { return Clock::now().time_since_epoch().count() - last_.load(std::memory_order_relaxed) <= StaleTicks(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::rep StaleTicks() const { return std::chrono::duration_cast<Clock::duration>(staleAfter_).count(); }

  std::chrono::milliseconds staleAfter_;
  std::atomic<Clock::rep> last_{0};
};
