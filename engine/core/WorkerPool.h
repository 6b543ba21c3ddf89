#pragma once
// A few helper threads that run jobs in the order posted, for work the main thread should not
// wait for (drawing and synthesising art). Threads start with the first job.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  /// Up to `threads` helpers (at least one).
  explicit WorkerPool(unsigned threads);
  /// Drops the jobs not yet started and waits for those running.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  /// Waits until every job posted so far has run.
  void WaitIdle();

 private:
  void Work();

  unsigned maxThreads_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  int busy_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
