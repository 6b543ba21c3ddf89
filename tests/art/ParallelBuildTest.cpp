/*
 * Runs small jobs through BuildInParallel with several thread counts, from none to more than there
 * are jobs, and checks where results land and how a failing job is reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/art/ParallelBuild.h"

namespace {

TEST(BuildInParallel, PutsEveryResultInItsPlaceWhateverTheOrder) {
  // Job 4 is listed first, yet its 16 must end up in the last slot: results go by index, not by
  // order of work.
  const std::vector<std::size_t> order{4, 0, 3, 1, 2};
  for (unsigned threads : {0u, 1u, 3u, 16u}) {
    const auto squares = art::BuildInParallel<int>(
        5, threads, [](std::size_t i) { return static_cast<int>(i * i); }, order);
    EXPECT_EQ(squares, (std::vector<int>{0, 1, 4, 9, 16})) << threads << " threads";
  }
  EXPECT_TRUE(art::BuildInParallel<int>(0, 4, [](std::size_t) { return 1; }).empty());
}

TEST(BuildInParallel, HandsAWorkersFailureBackToTheCaller) {
  // An exception escaping a worker thread would end the program; it must reach the caller.
  for (unsigned threads : {1u, 4u}) {
    EXPECT_THROW(art::BuildInParallel<std::string>(50, threads,
                                                   [](std::size_t i) {
                                                     // One failure among 50 jobs is enough, with a single
                                                     // thread as well as with four.
                                                     if (i == 17) throw std::runtime_error("bad recipe");
                                                     return std::to_string(i);
                                                   }),
                 std::runtime_error);
  }
}

}  // namespace
