// The autopilot goes for pickups when no virus is near and uses grenades and dynamite on crowds.
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "game/arcade/PilotoAutomatico.h"
#include "game/arcade/PlayerControl.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Lets the autopilot fly a bare ship among tagged objects and watches where the ship goes and what
// it uses up. SetUp gives the ship a joystick and a grenade prefab before the autopilot is added,
// then runs one step. The objects are bare tags with a position, and results are read from the
// ship's place and PlayerControl's static counters.
class AutopilotTest : public ArcadeTest {
 protected:
  void SetUp() override {
    ArcadeTest::SetUp();
    engine::Input::Reset();
    GameObject& ship = world.CreateObject("ship");
    ship_ = &ship.AddComponent<PlayerControl>();
    ship_->joystick = &world.CreateObject("stick").AddComponent<engine::Joystick>();
    ship_->Granada = &nothing_;
    ship.AddComponent<PilotoAutomatico>();
    Step();
  }
  void TearDown() override {
    engine::Input::Reset();
    ArcadeTest::TearDown();
  }
  void Place(const char* tag, engine::Vec2 at) {
    GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
  }
  // Builds an empty object, so a throw shows only in the grenade count.
  engine::Prefab nothing_{"grenade", [](GameObject&) {}};
  PlayerControl* ship_ = nullptr;
};

TEST_F(AutopilotTest, FliesToTheNearestPickupWhileNoVirusIsNear) {
  // 5 units from the origin against 9 for the ammo, so the ship should head up and right.
  Place("shield", {4, 3});
  Place("ammo", {-9, 0});
  Run(0.5f);
  engine::Vec2 at = ship_->transform().position().xy();
  EXPECT_GT(at.x, 0.5f);
  EXPECT_GT(at.y, 0.3f);
}

TEST_F(AutopilotTest, ThrowsAGrenadeAtACloseVirusAndLightsDynamiteInACrowd) {
  PlayerControl::qtdGranadas = 2;
  Place("Inimigo", {2, 0});
  Step();
  EXPECT_EQ(PlayerControl::qtdGranadas, 1);
  Step();
  EXPECT_EQ(PlayerControl::qtdGranadas, 1);  // one a second at most
  PlayerControl::qtdDina = 1;
  // A column at x -2 with y from -2 to 2, which makes six viruses with the first. The 1.1 s run
  // outlasts the one-second pause.
  for (int i = 0; i < 5; ++i) Place("Inimigo", {-2, static_cast<float>(i) - 2});
  Run(1.1f);
  EXPECT_TRUE(PlayerControl::explodindoDina);
  EXPECT_EQ(PlayerControl::qtdDina, 0);
}

}  // namespace
}  // namespace swarmfire::testing
