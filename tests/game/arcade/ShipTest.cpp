// The ship: upgrades, steering, walls and the shot energy.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Steers through a scripted stick and drives firing through the ship's own methods or the
// keyboard. Input is shared by the whole program, so it is reset both before and after each test.
class ShipTest : public ArcadeTest {
 protected:
  void SetUp() override {
    ArcadeTest::SetUp();
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    ArcadeTest::TearDown();
  }
  PlayerControl& MakeShip() {
    GameObject& ship = world.CreateObject("ship");
    auto& control = ship.AddComponent<PlayerControl>();
    control.joystick = &world.CreateObject("stick").AddComponent<engine::Joystick>();
    control.fireRate = 0.1f;
    // All the slots hold the same counting template, so a shot is counted whichever slot the ship
    // fires from.
    control.bullets.assign(6, &bullet_);
    return control;
  }
  // Static so that the template's lambda can reach it without a capture. It lasts across tests, so
  // each one that reads it sets it to 0 first.
  static inline int fired = 0;
  engine::Prefab bullet_{"bullet", [](GameObject&) { ++fired; }};
};

// Each level adds 1 to speed, 50 to energy and 0.15 to recharge: level 5 gives 5 + 5 = 10, 100 +
// 250 = 350 and 1 + 0.75 = 1.75.
TEST_F(ShipTest, UpgradeLevelsSetSpeedEnergyAndRecharge) {
  struct Case { int level; float speed, energy, recharge; };
  for (Case c : {Case{0, 5, 100, 1}, {1, 6, 150, 1.15f}, {5, 10, 350, 1.75f}}) {
    engine::World w;
    for (auto* key : {&Chaves::speed, &Chaves::ammo, &Chaves::carregamento}) key->Gravar(c.level);
    auto& ship = w.CreateObject("ship").AddComponent<PlayerControl>();
    ship.fireRate = 0.2f;
    Chaves::FireRate.Gravar(3);
    w.Frame(0.02);
    EXPECT_FLOAT_EQ(ship.veloMovimento, c.speed);
    EXPECT_FLOAT_EQ(ship.refenergiaTiro, c.energy);
    EXPECT_FLOAT_EQ(ship.energiaAtual, c.energy);
    EXPECT_FLOAT_EQ(ship.veloCarreg, c.recharge);
    // Each fire-rate level takes 0.01 s off the interval: 0.2 - 3 * 0.01 = 0.17.
    EXPECT_FLOAT_EQ(ship.auxTimer, 0.17f);
  }
}

TEST_F(ShipTest, FacesTheStickAndSlidesAlongAWall) {
  PlayerControl& ship = MakeShip();
  Step();
  // The stick has length 1, so at speed 5 one second moves the ship 0.8 * 5 = 4 up. The 3 to the
  // right is cancelled by the wall flag, which is set by hand here.
  engine::Input::SetScriptStick({0.6f, 0.8f});
  ship.tocandoDireita = true;
  Step(50);  // one second
  EXPECT_NEAR(ship.transform().rotation(), std::atan2(-0.6, 0.8) * 180 / 3.14159265358979, 1e-3);
  EXPECT_NEAR(ship.transform().position().x, 0, 1e-5);  // pushed into the wall: that part is cancelled
  EXPECT_NEAR(ship.transform().position().y, 4, 1e-3);  // sliding along it still works
  // The wall flag is still on, yet the ship must cover the full 5 to the left.
  engine::Input::SetScriptStick({-1, 0});
  Step(50);  // pulling away is never blocked
  EXPECT_NEAR(ship.transform().position().x, -5, 1e-3);
  EXPECT_NEAR(ship.transform().rotation(), 90, 1e-3);
  engine::Input::SetScriptStick({0, 0});
  Step(10);  // released: keeps the last facing and stops at once
  EXPECT_NEAR(ship.transform().rotation(), 90, 1e-3);
  EXPECT_NEAR(ship.transform().position().x, -5, 1e-3);
}

TEST_F(ShipTest, EndedRunIgnoresTheStickAndFiresNothing) {
  PlayerControl& ship = MakeShip();
  Step();
  VelocidadeInimigos::GameOver = true;
  PlayerControl::atirando = true;
  fired = 0;
  engine::Input::SetScriptStick({1, 0});
  Step(50);
  EXPECT_EQ(ship.transform().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(ship.transform().rotation(), 0);
  EXPECT_EQ(fired, 0);
}

TEST_F(ShipTest, FullBarFiresTwentyOneShotsThenWaitsForTheRecharge) {
  PlayerControl& ship = MakeShip();
  Step();
  ship.veloCarreg = 0;  // no recharge
  fired = 0;
  ship.ApertouAtirar();
  // Ten seconds is far more than 21 shots at 0.1 s need, so it is the energy that stops the
  // firing. A shot costs 5 and is allowed at 0: twenty take 100 down to 0, and one more leaves -5.
  Step(500);
  EXPECT_EQ(fired, 21);
  EXPECT_FLOAT_EQ(ship.energiaAtual, -5);
  ship.veloCarreg = 1;  // 15 per second: back to 0 after 1/3 s, then the next shot
  // 0.32 s at 15 per second gives back 4.8, which leaves -0.2, still too little to fire.
  Step(16);
  EXPECT_EQ(fired, 21);
  Step(20);
  EXPECT_EQ(fired, 22);
}

TEST_F(ShipTest, FireToggleAndPauseDriveTheMuzzleFlash) {
  PlayerControl& ship = MakeShip();
  GameObject& flash = world.CreateObject("flash");
  ship.MuzzleFlash = &flash;
  Step();
  ship.PauseDeAtirar();  // not firing: nothing changes
  // The flash begins active, so a pause that acted while not firing would have hidden it.
  EXPECT_TRUE(flash.activeSelf());
  ship.ApertouAtirar();
  EXPECT_TRUE(PlayerControl::atirando);
  ship.ApertouAtirar();
  EXPECT_FALSE(PlayerControl::atirando);
  EXPECT_FALSE(flash.activeSelf());
  // The space key toggles like ApertouAtirar(): firing was just switched off, so one press
  // switches it on.
  engine::Input::PressKey(engine::Key::Space);
  Step();
  EXPECT_TRUE(PlayerControl::atirando);
}

}  // namespace
}  // namespace swarmfire::testing
