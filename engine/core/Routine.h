#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the world after Update.
//   Routine Explode() { Flash(); co_await Wait(2.0f); Sweep(); }
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

class Routine {
 public:
  struct promise_type {
    double resumeAt = 0;      // scaled game time at which the current wait ends
    int64_t resumeFrame = 0;  // earliest frame to resume in, so no wait ends in its own frame
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { Reset(); }

  /// Hands the coroutine frame to the scheduler, which destroys it when done or stopped.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Suspends for `seconds` of scaled game time (never less than one frame).
inline WaitAwaiter Wait(float seconds) { return {seconds}; }
/// Suspends until the next frame.
inline WaitAwaiter NextFrame() { return {0.0f}; }

}  // namespace engine
