#pragma once
// A value made at most once, by whichever thread needs it first: a helper thread asked to make
// it ahead of time, or the thread that reads it (which then waits if a helper is already at it).
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

namespace engine {

template <class T>
class Deferred {
 public:
  explicit Deferred(std::function<T()> make) : make_(std::move(make)) {}
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;

  /// The value, made here first if nobody has started on it.
  const T& Get() {
    std::unique_lock lock(mutex_);
    if (!started_) {
      Make(lock);
    } else {
      made_.wait(lock, [this] { return value_.has_value() || failure_; });
    }
    if (failure_) std::rethrow_exception(failure_);
    return *value_;
  }
  /// Makes the value now unless it is made or being made; for helper threads.
  void MakeAhead() {
    std::unique_lock lock(mutex_);
    if (!started_) Make(lock);
  }
  bool ready() const {
    std::lock_guard lock(mutex_);
    return value_.has_value();
  }

 private:
  void Make(std::unique_lock<std::mutex>& lock) {
    started_ = true;
    lock.unlock();
    std::optional<T> value;
    std::exception_ptr failure;
    try {
      value.emplace(make_());
    } catch (...) {
      failure = std::current_exception();  // handed to every reader
    }
    lock.lock();
    value_ = std::move(value);
    failure_ = failure;
    make_ = nullptr;  // whatever the recipe held is no longer needed
    made_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable made_;
  std::function<T()> make_;
  bool started_ = false;
  std::optional<T> value_;
  std::exception_ptr failure_;
};

}  // namespace engine
