/*
 * Checks a value that is made on demand and may be asked for by several threads at once: its maker
 * runs a single time, and a maker that throws passes its exception to each later Get.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Deferred.h"
#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

TEST(Deferred, MadeOnceWhoeverAsksFirst) {
  std::atomic<int> made{0};
  std::vector<std::unique_ptr<Deferred<int>>> values;
  for (int i = 0; i < 50; ++i)
    values.push_back(std::make_unique<Deferred<int>>([&made, i] {
      ++made;
      return i * 2;
    }));
  {
    // Helpers make them ahead while this thread reads them: each is made exactly once.
    WorkerPool helpers(4);
    // The jobs hold raw pointers, so values is declared outside the block and outlives the pool.
    for (auto& v : values) helpers.Post([d = v.get()] { d->MakeAhead(); });
    for (int i = 0; i < 50; ++i) EXPECT_EQ(values[static_cast<size_t>(i)]->Get(), i * 2);
    helpers.WaitIdle();
  }
  EXPECT_EQ(made, 50);
  for (auto& v : values) EXPECT_TRUE(v->ready());
}

TEST(Deferred, AFailureReachesEveryReader) {
  // The return type is spelled out because a lambda that only throws would deduce void.
  Deferred<int> broken([]() -> int { throw std::runtime_error("no"); });
  broken.MakeAhead();
  EXPECT_THROW(broken.Get(), std::runtime_error);
  EXPECT_THROW(broken.Get(), std::runtime_error);
  EXPECT_FALSE(broken.ready());
}

}  // namespace
}  // namespace engine
