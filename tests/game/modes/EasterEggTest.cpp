// The hidden mini game on a bare world: the logo's tap count, the countdown, points and the end,
// the obstacles, the tilt gravity and the secret message.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"
#include "game/frontend/GPGSIds.h"
#include "game/modes/AcessoAoEasterEgg.h"
#include "game/modes/EasterEggCubo.h"
#include "game/modes/EasterEggText.h"
#include "game/modes/ObstaculoManager.h"
#include "game/modes/ObstaculosSpawner.h"
#include "game/modes/ScriptPlayerEasterEgg.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;
using engine::Vec2;

// Fixture for the mini game. MakeGame builds a ship and a spawner that start together, and Touch
// puts tagged objects on the ship at the origin to stand for gaps, walls and the message.
class EasterEggTest : public ArcadeTest {
 protected:
  void SetUp() override {
    ArcadeTest::SetUp();
    // Input state and GameOverEaster are static and survive the world, so a key held or a game
    // ended in an earlier test has to be cleared before this one.
    engine::Input::Reset();
    ScriptPlayerEasterEgg::GameOverEaster = false;
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::System::OverrideLanguage("");
    ArcadeTest::TearDown();
  }
  engine::Label& Label(const std::string& name) { return world.CreateObject(name).AddComponent<engine::Label>(); }

  // The ship at the origin, with its panels and labels, and a spawner that counts its obstacles.
  ScriptPlayerEasterEgg& MakeGame() {
    GameObject& ship = world.CreateObject("ship");
    auto& body = ship.AddComponent<engine::Rigidbody2D>();
    // The ship floats until the countdown is over; the game itself then sets the scale to 3.
    body.SetGravityScale(0);
    // The lift expected in the countdown test rests on this mass.
    body.SetMass(2);
    ship.AddComponent<engine::CircleCollider2D>(0.4f);
    auto& player = ship.AddComponent<ScriptPlayerEasterEgg>();
    player.rb = &body;
    player.spr = &ship.AddComponent<engine::SpriteRenderer>();
    for (int skin = 0; skin < 3; ++skin) {
      engine::Sprite s;
      s.x = skin;  // tells the skins apart
      player.sprites.push_back(s);
    }
    player.TelaGameOver = &world.CreateObject("TelaGameOver");
    player.TelaGameOver->SetActive(false);
    player.TelaGamePlay = &world.CreateObject("TelaGamePlay");
    player.txtPontosGamePlay = &Label("txtPontosGamePlay");
    player.txtCountDown = &Label("txtCountDown");
    player.txtPontoGameOver = &Label("txtPontoGameOver");
    auto& spawner = world.CreateObject("spawner").AddComponent<ObstaculosSpawner>();
    // The prefab only counts, so no real wall can reach the ship and end a game by itself.
    spawner.obstaculo = &obstacle_;
    spawner.posicaoX = 14;
    spawner.minY = -1;
    spawner.maxY = 1;
    return player;
  }
  // A still object of `tag` overlapping the ship, solid or a trigger.
  GameObject& Touch(const std::string& tag, bool trigger) {
    GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}).SetTrigger(trigger);
    return o;
  }
  // Space down for one frame.
  void PressSpace() {
    engine::Input::PressKey(engine::Key::Space);
    Step();
    // Moves input on to a new frame; without it the press would still count as new in the next
    // step and could jump twice.
    engine::Input::BeginFrame();
  }
  Vec2 Gravity() { return world.System<engine::PhysicsWorld>().gravity(); }

  int obstacles_ = 0;
  engine::Prefab obstacle_{"obstacle", [this](GameObject&) { ++obstacles_; }};
};

TEST_F(EasterEggTest, TheFifthTapOnTheLogoSinceItWasShownLoadsTheMiniGame) {
  // The registered scene builds one marker object, whose presence tells whether the mini game was
  // loaded.
  engine::SceneRegistry::Register("EasterEgg", 10, [] { engine::World::Current()->CreateObject("mini game"); });
  GameObject& logo = world.CreateObject("logo");
  auto& entrance = logo.AddComponent<AcessoAoEasterEgg>();
  for (int i = 0; i < 4; ++i) entrance.CliqueLogo();
  Step();
  EXPECT_EQ(world.FindByName("mini game"), nullptr) << "four taps loaded the mini game";
  logo.SetActive(false);
  logo.SetActive(true);  // the menu shown again: the count starts over
  // Four taps before and four after make eight, so the game would already have loaded if switching
  // the logo off and on did not reset the count.
  for (int i = 0; i < 4; ++i) entrance.CliqueLogo();
  Step();
  EXPECT_EQ(world.FindByName("mini game"), nullptr) << "the taps before the logo was shown again still counted";
  entrance.CliqueLogo();
  Step();
  EXPECT_EQ(world.sceneName(), "EasterEgg");
  EXPECT_NE(world.FindByName("mini game"), nullptr);
}

TEST_F(EasterEggTest, TheCountdownHoldsTheShipAndIgnoresJumpsUntilPlayBeginsFourSecondsIn) {
  world.System<engine::PhysicsWorld>().SetGravity({3, 2});  // left tilted by a scene before
  ScriptPlayerEasterEgg& player = MakeGame();
  Step();
  EXPECT_EQ(Gravity(), (Vec2{0, -9.81f}));
  EXPECT_EQ(player.txtCountDown->text(), "3!");
  EXPECT_TRUE(player.txtCountDown->gameObject().activeSelf());
  Run(0.95f);
  EXPECT_FALSE(player.txtCountDown->gameObject().activeSelf());
  // About 3.07 s in: the numbers have passed and "Go!" is showing, but play has not begun.
  Run(2.1f);
  EXPECT_EQ(player.txtCountDown->text(), "Go!");
  // Both ways in are tried, the direct call and the key.
  player.Jump();
  PressSpace();
  EXPECT_EQ(player.rb->velocity(), (Vec2{0, 0})) << "a jump before play began";
  EXPECT_EQ(player.transform().position().y, 0);
  Run(1);  // 4 s in
  EXPECT_EQ(player.rb->gravityScale(), 3);
  Run(0.5f);
  // Half a second at 3 × 9.81 gives a fall of roughly 15, well past this bound, so the jump that
  // follows starts from a fast fall.
  EXPECT_LT(player.rb->velocity().y, -5);
  PressSpace();  // the same lift whatever the fall speed
  Step();         // the push acts over the next physics step
  // 1000 for one 0.02 s step on a mass of 2, less that step's gravity.
  EXPECT_NEAR(player.rb->velocity().y, 10 - 3 * 9.81f * 0.02f, 0.01f);
  Run(0.5f);
  engine::Input::PointerDown(0, {900, 300});  // a tap or a click jumps too
  Step();
  engine::Input::BeginFrame();
  Step();
  // 1000 × 0.02 / 2 = 10, less 3 × 9.81 × 0.02 = 0.59, gives about 9.41. Getting the same value as
  // for the first jump means the fall speed is wiped before the push, not added to it.
  EXPECT_NEAR(player.rb->velocity().y, 10 - 3 * 9.81f * 0.02f, 0.01f);
}

TEST_F(EasterEggTest, AGapScoresUntilAWallEndsTheGameAndNothingScoresAfter) {
  ScriptPlayerEasterEgg& player = MakeGame();
  Step();
  // The gap object stays on the ship for the rest of the test but scores once, on entry.
  Touch(std::string(Tags::portal), true);
  Step();
  EXPECT_EQ(player.Pontos, 1);
  EXPECT_EQ(player.txtPontosGamePlay->text(), "1");
  // Solid, unlike the gap, so it reaches the ship as a collision and not as a trigger.
  Touch(std::string(Tags::wall), false);
  Step();
  EXPECT_TRUE(ScriptPlayerEasterEgg::GameOverEaster);
  EXPECT_TRUE(player.TelaGameOver->activeSelf());
  EXPECT_FALSE(player.TelaGamePlay->activeSelf());
  EXPECT_EQ(player.txtPontoGameOver->text(), "1");
  Touch(std::string(Tags::portal), true);
  // After the end, a new gap and a direct call are both tried, and neither may add a point.
  player.DarPonto();
  Step();
  EXPECT_EQ(player.Pontos, 1);
  EXPECT_EQ(player.txtPontosGamePlay->text(), "1");
  // Hidden by hand, so that a second game over would give itself away by showing the panel again.
  player.TelaGameOver->SetActive(false);
  Touch(std::string(Tags::wall), false);  // a second wall changes nothing
  Step();
  EXPECT_FALSE(player.TelaGameOver->activeSelf());
  player.rb->SetGravityScale(3);
  player.Jump();
  EXPECT_EQ(player.rb->velocity(), (Vec2{0, 0})) << "a jump after the end";
}

TEST_F(EasterEggTest, ObstaclesComeEveryTwoAndAHalfSecondsOfPlayAndNoneAfterTheEnd) {
  MakeGame();
  // Play begins at 4 s and the first obstacle comes a full interval later, so none is due yet. The
  // next two are due at about 6.5 and 9 s, and the runs below end just after each.
  Run(4.05f);  // the countdown starts the spawner
  EXPECT_EQ(obstacles_, 0);
  Run(2.5f);
  EXPECT_EQ(obstacles_, 1);
  Run(2.5f);
  EXPECT_EQ(obstacles_, 2);
  Run(1);
  ScriptPlayerEasterEgg::GameOverEaster = true;  // 1.5 s before the next one is due
  // Long enough to pass two more due times, at about 11.5 and 14 s.
  Run(5);
  EXPECT_EQ(obstacles_, 2);
}

TEST_F(EasterEggTest, AnObstacleMovesLeftAndLetsTheShipThroughOnceTheGameIsOver) {
  GameObject& obstacle = world.CreateObject("obstacle");
  obstacle.transform().SetPosition({10, 0});
  obstacle.AddComponent<ObstaculoManager>();
  // The wall is a child of the moving object, so the script on the parent has to reach the
  // colliders below it.
  GameObject& wall = world.CreateObject("top", &obstacle.transform());
  auto& box = wall.AddComponent<engine::BoxCollider2D>(Vec2{1, 5});
  Run(0.5f);
  // A speed of 8 to the left: 10 − 8 × 0.5 = 6. The last check finds it at 2, so the obstacle
  // keeps moving after the game has ended.
  EXPECT_NEAR(obstacle.transform().position().x, 6, 0.01f);
  EXPECT_FALSE(box.isTrigger());
  ScriptPlayerEasterEgg::GameOverEaster = true;
  Run(0.5f);
  EXPECT_TRUE(box.isTrigger());
  EXPECT_NEAR(obstacle.transform().position().x, 2, 0.01f);
}

TEST_F(EasterEggTest, TheShipWearsTheSelectedSkinAndTheDefaultOneForAnUnknownId) {
  // With three skins the valid ids are 0 to 2; 7 and −1 lie outside on either side and fall back
  // to skin 0.
  for (auto [stored, shown] : {std::pair{2, 2}, {0, 0}, {7, 0}, {-1, 0}}) {
    Chaves::skinAtual.Gravar(stored);
    ScriptPlayerEasterEgg& player = MakeGame();
    Step();
    EXPECT_EQ(player.spr->sprite.x, shown) << stored;
  }
}

TEST_F(EasterEggTest, TiltGravityFollowsTheKeysOrThePadAndGoesBackWhenDisabled) {
  GameObject& toy = world.CreateObject("tilt");
  toy.SetActive(false);
  toy.AddComponent<EasterEggCubo>();
  toy.SetActive(true);
  struct Case {
    engine::Key key;
    Vec2 pad;
    Vec2 gravity;
  };
  // Gravity is the input direction times 9.8: half a stick to the right gives 0.5 × 9.8 = 4.9.
  // With no input it points straight down instead of vanishing.
  for (const Case& c : {Case{engine::Key::Unknown, {}, {0, -9.8f}}, Case{engine::Key::Left, {}, {-9.8f, 0}},
                        Case{engine::Key::W, {}, {0, 9.8f}}, Case{engine::Key::Unknown, {0.5f, 0}, {4.9f, 0}}}) {
    engine::Input::Reset();
    if (c.key != engine::Key::Unknown) engine::Input::SetKey(c.key, true);
    engine::Input::SetGamepadStick(c.pad);
    Step();
    EXPECT_NEAR(Gravity().x, c.gravity.x, 1e-4f) << engine::KeyName(c.key);
    EXPECT_NEAR(Gravity().y, c.gravity.y, 1e-4f) << engine::KeyName(c.key);
  }
  toy.SetActive(false);
  // The tilt's own rest value is −9.8, so an exact −9.81 shows that the usual gravity was put back
  // and not merely left pointing down.
  EXPECT_EQ(Gravity(), (Vec2{0, -9.81f}));
}

TEST_F(EasterEggTest, TheSecretMessageIsInTheDevicesLanguageAndTouchingItUnlocksItsAchievement) {
  // Spanish stands for a language without texts of its own, which gets the English ones.
  for (auto [language, expected] : {std::pair{"Portuguese", "segredo"}, {"English", "secret"}, {"Spanish", "secret"}}) {
    engine::System::OverrideLanguage(language);
    GameObject& o = world.CreateObject("message");
    auto& secret = o.AddComponent<EasterEggText>();
    secret.txtEaster = &o.AddComponent<engine::TextMesh>();
    // One entry in each list leaves a single possible text, whichever entry the script picks.
    secret.textosPort = {"segredo"};
    secret.textosIngles = {"secret"};
    Step();
    EXPECT_EQ(secret.txtEaster->text, expected) << language;
  }
  MakeGame();
  Step();
  Touch(std::string(Tags::easter), true);
  Step();
  // Comparing the whole list also makes sure that nothing else was unlocked.
  EXPECT_EQ(Achievements(), std::vector<std::string>{std::string(GPGSIds::achievement_a_secret_message)});
}

}  // namespace
}  // namespace swarmfire::testing
