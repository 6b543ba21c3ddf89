// Art asked for ahead is made on helper threads only once the first frame is on screen.
#include <gtest/gtest.h>

#include "game/scenes/GameArt.h"
#include "tests/support/TempDirectory.h"

namespace {

using swarmfire::GameArt;

TEST(GameArt, WhatIsAskedForAheadWaitsUntilMakingAheadStarts) {
  engine::test::TempDirectory cache;
  GameArt::Configure({cache.Path(), true});
  auto asked = GameArt::Get().sound("game_over");
  ASSERT_NE(asked, nullptr);
  GameArt::Finish();  // nothing was handed to the helpers
  EXPECT_FALSE(asked->ready());

  GameArt::StartMakingAhead();
  GameArt::Finish();
  EXPECT_TRUE(asked->ready());
  // From then on, what is asked for goes to the helpers at once.
  auto later = GameArt::Get().sound("explosion_big");
  ASSERT_NE(later, nullptr);
  GameArt::Finish();
  EXPECT_TRUE(later->ready());
  GameArt::Configure({});
}

}  // namespace
