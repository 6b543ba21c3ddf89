// Harmful touches, the life shield and the death routine.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Calls the ship's collision and trigger handlers directly with tagged objects, so no physics
// contact has to be arranged. Two prefabs count how often the fatal explosion and the life blast
// are created, and a panel that starts hidden marks the end of the death routine. Timed effects
// move on only when a test runs frames. GameOver and the protection flags are statics, read and
// set without going through the ship.
class DeathTest : public ArcadeTest {
 protected:
  void SetUp() override {
    ArcadeTest::SetUp();
    GameObject& ship = world.CreateObject("ship");
    ship.AddComponent<engine::SpriteRenderer>();
    ship_ = &ship.AddComponent<PlayerControl>();
    ship_->ExplosaoGameOver = &explosion_;
    ship_->ExplosaoLife = &lifeBlast_;
    panel_ = &world.CreateObject("panel");
    panel_->SetActive(false);
    ship_->TelaGameOver = panel_;
    Step();
  }
  // A touch by an object of `tag`, as the physics world reports it.
  void Touch(const char* tag) {
    // The object stays in the world after the touch, which matters to tests that count objects by
    // tag.
    GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    auto& collider = o.AddComponent<engine::CircleCollider2D>();
    engine::Collision2D c{&collider, nullptr};
    ship_->OnCollisionEnter2D(c);
  }
  int explosions_ = 0, lifeBlasts_ = 0;
  engine::Prefab explosion_{"boom", [this](GameObject&) { ++explosions_; }};
  engine::Prefab lifeBlast_{"life", [this](GameObject&) { ++lifeBlasts_; }};
  PlayerControl* ship_ = nullptr;
  GameObject* panel_ = nullptr;
};

TEST_F(DeathTest, TwoTouchesInOneStepStartOneDeathAndThePanelOpensAt3_3s) {
  double touchedAt = world.clock().time;
  Touch("Inimigo");
  // GameOver is already set by the first touch, so this one must not start a second explosion.
  Touch("boss");
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
  EXPECT_EQ(explosions_, 1);
  double vanished = -1, shown = -1;
  // The 5 s limit ends the loop if the panel never opens. The times then keep their -1 and the
  // checks below fail.
  while (shown < 0 && world.clock().time < 5) {
    world.Frame(1.0 / 60);
    if (vanished < 0 && ship_->GetComponent<engine::SpriteRenderer>()->color.a == 0) vanished = world.clock().time;
    if (panel_->activeSelf()) shown = world.clock().time;
  }
  // Each wait ends in the first frame at or after its time.
  EXPECT_NEAR(vanished - touchedAt, 2.0, 1.0 / 60 + 1e-6);
  // Two waits in a row can each run over by up to a frame, hence 2 / 60. The next check rules out
  // opening early.
  EXPECT_NEAR(shown - touchedAt, 3.3, 2.0 / 60 + 1e-6);
  EXPECT_GE(shown - touchedAt, 3.3 - 1e-6);
}

TEST_F(DeathTest, LifeShieldAbsorbsOneTouchAndTheNextOneAfterItIsFatal) {
  PlayerControl::temUmaLife = true;
  Touch("Inimigo");
  EXPECT_TRUE(PlayerControl::tirandoLife);
  EXPECT_EQ(lifeBlasts_, 1);
  Touch("Inimigo");  // while it is used up: ignored
  EXPECT_FALSE(VelocidadeInimigos::GameOver);
  // Two frames of 1/60 s, enough for the used-up shield to be cleared. From then on a touch is
  // fatal again.
  Run(0.025f);
  EXPECT_FALSE(PlayerControl::temUmaLife);
  EXPECT_FALSE(PlayerControl::tirandoLife);
  Touch("virusProtetor");
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
}

TEST_F(DeathTest, ProtectionsIgnoreTouchesAndHarmlessTagsDoNothing) {
  struct Case { bool shield, fire; const char* tag; };
  for (Case c : {Case{true, false, "Inimigo"}, {false, true, "boss"}, {false, false, "Bullet"},
                 {false, false, "cima"}}) {
    // One protection at a time with a tag that would otherwise kill, then no protection with tags
    // that do no harm.
    DesativadorShield::isShield = c.shield;
    PlayerControl::peganoFogo = c.fire;
    Touch(c.tag);
    EXPECT_FALSE(VelocidadeInimigos::GameOver) << c.tag;
  }
  // Statics outlast the test, and a protection left on would hide fatal touches in later ones.
  DesativadorShield::isShield = PlayerControl::peganoFogo = false;
}

TEST_F(DeathTest, PortalEnemiesOnlyUseUpALifeShieldAndTheEasterObjectUnlocksItsAchievement) {
  auto enter = [&](const char* tag) {
    GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    ship_->OnTriggerEnter2D(o.AddComponent<engine::CircleCollider2D>());
  };
  // Without a life shield this contact has no effect, since it arrives as a trigger and not as a
  // collision.
  enter("miniboss");
  EXPECT_FALSE(VelocidadeInimigos::GameOver);
  PlayerControl::temUmaLife = true;
  enter("virusPortal");
  EXPECT_TRUE(PlayerControl::tirandoLife);
  enter("easter");
  EXPECT_EQ(Achievements(), std::vector<std::string>{std::string(GPGSIds::achievement_a_secret_message)});
}

TEST_F(DeathTest, SweepRemovesEveryVirusWithoutScoring) {
  for (int i = 0; i < 5; ++i) {
    GameObject& v = world.CreateObject("virus");
    v.SetTag("Inimigo");
    v.AddComponent<MatadorInimigos>();
  }
  Touch("Inimigo");
  // Runs just past the 2 s at which the ship vanishes. The five viruses with a death component are
  // gone by then, and the score is still 0.
  Run(2.1f);
  EXPECT_EQ(world.FindAllWithTag("Inimigo").size(), 1u);  // only the toucher, which has no death component
  EXPECT_EQ(Pontuacao::pontuacaoTotal, 0);
}

TEST_F(DeathTest, BossWinShowsThePanelAtOnce) {
  // No frame runs before the checks, so the panel must open inside the call, without the explosion
  // or the waits of a death.
  ship_->GanhouBossMode();
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_EQ(explosions_, 0);
}

}  // namespace
}  // namespace swarmfire::testing
