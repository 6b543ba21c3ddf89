// A boss-mode win as the player sees it: the boss beaten a few seconds into the fight, the end
// panel with the time as a record and the coins counted up. Leaves boss_win.png for a look.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/VirusBoss.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/Scenes.h"
#include "game/shared/Chaves.h"

namespace {

TEST(BossScreenshot, AWinShowsTheRecordTimeAndTheCoins) {
  engine::SavedData::OpenInMemory();
  engine::DisplayOptions options;
  options.offscreen = true;
  engine::Display display(options);
  engine::World world;
  swarmfire::RegisterScenes();
  world.LoadScene("GameBoss");
  auto frames = [&](double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time < end) world.Frame(1.0 / 60);
  };
  frames(7);
  auto* boss = engine::FindObjectOfType<swarmfire::VirusBoss>();
  ASSERT_NE(boss, nullptr);
  boss->health = 0;
  boss->PlayerDestruiuBoss();
  frames(9);  // 250 coins counted up

  const float time = engine::FindObjectOfType<swarmfire::BossModeSpawner>()->timer;
  EXPECT_NEAR(time, 3, 0.1);
  EXPECT_EQ(swarmfire::Chaves::tempoBoss.Ler(), time);
  EXPECT_EQ(swarmfire::Chaves::Moedas.Ler(), 250);
  EXPECT_EQ(swarmfire::Chaves::bosscount.Ler(), 1);
  EXPECT_EQ(world.FindByName("GameOverBossMode.txtMoedas")->GetComponent<engine::Label>()->text(), "250 ZOvuri");
  ASSERT_TRUE(display.PollEvents());
  display.Render(world);
  EXPECT_TRUE(display.SaveScreenshot(std::string(SWARMFIRE_TEST_OUTPUT) + "/boss_win.png"));
  swarmfire::GameArt::Finish();
  engine::SavedData::Close();
}

}  // namespace
