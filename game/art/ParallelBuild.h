#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <span>
#include <thread>
#include <vector>

namespace art {

// Fills results[i] = make(i) for every i, on up to `threads` threads (0: one per hardware
// thread), starting items in the order given (all of 0 .. count − 1; empty means ascending).
// Putting the slowest items first keeps one late long item from holding up the rest. Each
// item is made on its own, so the results are the same whatever the thread count and order.
// The first exception thrown by `make` is rethrown here once every thread has stopped.
template <typename Result, typename Make>
std::vector<Result> BuildInParallel(std::size_t count, unsigned threads, Make make,
                                    std::span<const std::size_t> order = {}) {
  std::vector<Result> results(count);
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t k = next++; k < count && !failed; k = next++) {
      const std::size_t i = order.empty() ? k : order[k];
      try {
        results[i] = make(i);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const auto helpers = static_cast<unsigned>(std::min<std::size_t>(threads - 1, count));
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace art
