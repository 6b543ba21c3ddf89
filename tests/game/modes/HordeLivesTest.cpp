// The ship's three horde lives, its respawns and its death.
#include "engine/core/System.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/modes/HordasStats.h"
#include "tests/game/modes/HordaFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Calls the ship's trigger callback directly with tagged colliders and checks what HordasStats
// does with its lives, respawns, labels and end of run. SetUp builds a ship with two respawn
// points, prefabs that only count how often they are spawned, and a hidden game-over panel. Touch
// then stands in for the physics world, so the tests choose the moment of each contact. The
// game-over flag and the protection flags are statics shared with other game classes, which the
// tests read or set directly.
class HordeLivesTest : public HordaTest {
 protected:
  void SetUp() override {
    HordaTest::SetUp();
    GameObject& ship = world.CreateObject("ship");
    ship.AddComponent<engine::SpriteRenderer>();
    lives_ = &ship.AddComponent<HordasStats>();
    // The points differ in both x and y, so a position check can tell a respawn at either one from
    // a ship that stayed where it was.
    for (engine::Vec2 at : {engine::Vec2{-6, 3}, engine::Vec2{6, -3}}) {
      GameObject& point = world.CreateObject("respawn");
      point.transform().SetPosition(at);
      lives_->Respawns.emplace_back(&point);
    }
    lives_->escudo = &shield_;
    lives_->ExplosaoGameOver = &explosion_;
    panel_ = &world.CreateObject("panel");
    panel_->SetActive(false);
    lives_->telaGameOver = panel_;
    lives_->txtNumKills = &world.CreateObject("kills").AddComponent<engine::Label>();
    lives_->txtLife = &world.CreateObject("life").AddComponent<engine::Label>();
    // The first test reads both labels right after SetUp, so they must have been filled by the end
    // of this step.
    Step();
  }
  void Touch(const char* tag = "virusPortal") { lives_->OnTriggerEnter2D(Tagged(tag)); }

  int shields_ = 0, explosions_ = 0;
  engine::Prefab shield_{"shield", [this](GameObject&) { ++shields_; }};
  engine::Prefab explosion_{"boom", [this](GameObject&) { ++explosions_; }};
  HordasStats* lives_ = nullptr;
  GameObject* panel_ = nullptr;
};

TEST_F(HordeLivesTest, TwoTouchesRespawnTheShipUnderAShieldAndTheThirdEndsTheRun) {
  EXPECT_EQ(lives_->txtLife->text(), "Lifes: 3");
  EXPECT_EQ(lives_->txtNumKills->text(), "Eliminations: 0");
  for (int touch = 1; touch <= 2; ++touch) {
    Touch(touch == 1 ? "virusPortal" : "miniboss");
    EXPECT_EQ(lives_->qtdVidas, 3 - touch);
    EXPECT_EQ(shields_, touch);
    const engine::Vec3 at = lives_->transform().position();
    // Which of the two points is used is left open; only a mix of the two or another place fails.
    EXPECT_TRUE((at.x == -6 && at.y == 3) || (at.x == 6 && at.y == -3)) << at.x << "," << at.y;
    EXPECT_FALSE(VelocidadeInimigos::GameOver);
  }
  Step();
  EXPECT_EQ(lives_->txtLife->text(), "Lifes: 1");
  double touchedAt = world.clock().time;
  Touch();
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
  EXPECT_EQ(shields_, 2);  // no respawn at 0 lives
  EXPECT_EQ(explosions_, 1);
  Touch();  // the run is over: nothing more is lost
  EXPECT_EQ(lives_->qtdVidas, 0);
  EXPECT_EQ(explosions_, 1);
  double vanished = -1, shown = -1;
  // The five-second limit ends the loop if the panel never opens; shown then stays -1 and the
  // check below fails.
  while (shown < 0 && world.clock().time < touchedAt + 5) {
    world.Frame(1.0 / 60);
    if (vanished < 0 && lives_->GetComponent<engine::SpriteRenderer>()->color.a == 0) vanished = world.clock().time;
    if (panel_->activeSelf()) shown = world.clock().time;
  }
  // The change is only seen once a frame has ended, so it may be noticed up to one frame late; the
  // panel is given two.
  EXPECT_NEAR(vanished - touchedAt, 2.0, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(shown - touchedAt, 3.3, 2.0 / 60 + 1e-6);
}

TEST_F(HordeLivesTest, ProtectedTouchesAndOtherTagsCostNoLife) {
  struct Case { bool shield, fire, lifeShield; const char* tag; };
  // The first three cases switch on one protection each with a tag that would otherwise cost a
  // life. The last two have no protection, so there the tag alone must keep the count at 3.
  for (Case c : {Case{true, false, false, "virusPortal"}, {false, true, false, "miniboss"},
                 {false, false, true, "virusPortal"}, {false, false, false, "Inimigo"}, {false, false, false, "Bullet"}}) {
    DesativadorShield::isShield = c.shield;
    PlayerControl::peganoFogo = c.fire;
    PlayerControl::temUmaLife = c.lifeShield;
    Touch(c.tag);
    EXPECT_EQ(lives_->qtdVidas, 3) << c.tag;
  }
  EXPECT_EQ(shields_, 0);
}

TEST_F(HordeLivesTest, LabelsInPortuguese) {
  engine::System::OverrideLanguage("Portuguese");
  GameObject& ship = world.CreateObject("ship pt");
  auto& lives = ship.AddComponent<HordasStats>();
  lives.txtNumKills = &world.CreateObject("kills pt").AddComponent<engine::Label>();
  lives.txtLife = &world.CreateObject("life pt").AddComponent<engine::Label>();
  Step();
  engine::System::OverrideLanguage("English");
  EXPECT_EQ(lives.txtNumKills->text(), "Eliminações: 0");
  EXPECT_EQ(lives.txtLife->text(), "Vidas: 3");
}

}  // namespace
}  // namespace swarmfire::testing
