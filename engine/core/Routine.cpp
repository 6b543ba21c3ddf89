/*
 * Logs exceptions that escape a timed routine and records in its promise when a wait may end.
 */
#include "engine/core/Routine.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown to learn its type; once caught, the routine simply finishes.
    throw;
  } catch (const std::exception& e) {
    spdlog::error("timed routine failed: {}", e.what());
  } catch (...) {
    spdlog::error("timed routine failed");
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  World* w = World::Current();
  if (!w) return;
  p.resumeAt = w->clock().time + static_cast<double>(seconds);
  p.resumeFrame = w->clock().frameCount + 1;
}

}  // namespace engine
