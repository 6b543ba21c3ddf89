/*
 * Checks the ranges and repeatability of the random source. Its state is static, so each test
 * seeds it first and does not depend on the draws of earlier tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesUpperBoundAndCoversTheRest) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    seen.insert(v);
  }
  // With 2000 draws, missing one of six values by chance is practically impossible.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(-4, -3), -4);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random::InitState(11);
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Range(-2.5f, 7.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 7.0f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  std::vector<uint32_t> a, b;
  for (int i = 0; i < 16; ++i) a.push_back(Random::NextUInt());
  Random::InitState(42);
  for (int i = 0; i < 16; ++i) b.push_back(Random::NextUInt());
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace engine
