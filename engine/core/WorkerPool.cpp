/*
 * Runs posted jobs on helper threads that share one queue. The mutex guards the queue, the busy
 * count and the stop flag. Post adds helpers as the queue outgrows the free ones, and WaitIdle
 * sleeps until nothing is queued or running.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) : maxThreads_(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // One more helper while there is more queued work than helpers to take it.
    if (threads_.size() < maxThreads_ && jobs_.size() > threads_.size() - static_cast<size_t>(busy_))
      threads_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    // The job runs unlocked, so others can post meanwhile; busy_ was raised first, so WaitIdle
    // still counts it.
    lock.unlock();
    job();
    lock.lock();
    --busy_;
    if (jobs_.empty() && busy_ == 0) idle_.notify_all();
  }
}

}  // namespace engine
