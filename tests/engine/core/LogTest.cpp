#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Dumps carry the last thousand lines, oldest first, as the pattern wrote them.
TEST(Log, KeepsTheLastThousandLinesInOrder) {
  Log::Init("info", false);
  spdlog::debug("below the level");
  for (int i = 0; i < 1005; ++i) spdlog::info("line {}", i);
  const auto lines = Log::RecentLines();
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.front(), "info: line 5\n");
  EXPECT_EQ(lines.back(), "info: line 1004\n");
}

}  // namespace
}  // namespace engine
