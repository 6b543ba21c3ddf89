#pragma once
// A bare world with saved data in memory, stepped one physics step per frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/ServiceReports.h"

namespace swarmfire::testing {

class ArcadeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// `n` frames of 0.02 s: each runs exactly one physics step.
  void Step(int n = 1);
  /// Frames of 1/60 s until `seconds` of game time have passed.
  void Run(float seconds);
  /// Ids of the achievements reported so far.
  std::vector<std::string> Achievements() const;

  engine::World world;
};

}  // namespace swarmfire::testing
