// The ship's specials, perks and pickup table, bombs and explosions.
#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/arcade/AtivadorGranada.h"
#include "game/arcade/BombTrigger.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/ScriptExplosao.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/frontend/GPGSIds.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

class ShipPowersTest : public ArcadeTest {
 protected:
  // Builds the ship with its two protections as hidden children, so that a pickup or a perk has to
  // switch them on. Stocks are static and are overwritten when the ship starts, so a test that
  // needs charges must set them after its first step.
  PlayerControl& MakeShip(bool training = false) {
    GameObject& ship = world.CreateObject("ship");
    ship.SetTag("Player");
    auto& control = ship.AddComponent<PlayerControl>();
    control.isTraining = training;
    control.Granada = &grenade_;
    control.ExplosaoDina = &blast_;
    control.Fire = &fire_;
    control.FireBall = &fireBall_;
    control.offSet = {0, 0.5f, 0};
    GameObject& shield = world.CreateObject("shield", &ship.transform());
    shield.AddComponent<engine::Animator>().AddState({"Loop", 1.5f, true, {}, ""});
    shield.AddComponent<DesativadorShield>();
    shield.SetActive(false);
    control.forceShield = &shield;
    control.LifeShield = &world.CreateObject("life", &ship.transform());
    control.LifeShield->SetActive(false);
    return control;
  }
  // The ship tells pickups apart by their tag; the name is set to the same text. The collider is
  // there because Touch() has to hand one over.
  GameObject& MakePickup(const char* tag) {
    GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    o.AddComponent<engine::CircleCollider2D>(0.4f);
    return o;
  }
  // Calls only the ship's handler, with no physics step. The pickup's own handler is not told, so
  // a test that needs both sides calls the other one itself.
  void Touch(PlayerControl& ship, GameObject& o) {
    engine::Collision2D c{o.GetComponent<engine::CircleCollider2D>(), nullptr};
    ship.OnCollisionEnter2D(c);
  }
  // Only looks for the id among the reports, so other achievements may be there too. Tests that
  // must rule out extras or repeats compare the whole Achievements() list.
  bool Unlocked(std::string_view id) const {
    auto ids = Achievements();
    return std::count(ids.begin(), ids.end(), std::string(id)) > 0;
  }
  // Times of game time at which each template was copied.
  std::vector<double> grenades_, blasts_, fires_, fireBalls_;
  engine::Ref<GameObject> lastBlast_;
  // Without a blast to point at, the result is a place no test expects, so a position check fails
  // instead of reading through an empty reference.
  engine::Vec3 BlastAt() const { return lastBlast_ ? lastBlast_->transform().position() : engine::Vec3{-99, -99}; }
  engine::Prefab blast_{"blast", [this](GameObject& o) {
                          blasts_.push_back(o.world().clock().time);
                          lastBlast_ = &o;
                        }};
  // Gravity is off so that the grenade's path depends on the throw alone. Its fuse copies the
  // recording blast template, which is how a test learns when and where it went off.
  engine::Prefab grenade_{"grenade", [this](GameObject& o) {
                            grenades_.push_back(o.world().clock().time);
                            auto& body = o.AddComponent<engine::Rigidbody2D>();
                            body.SetGravityScale(0);
                            o.AddComponent<AtivadorGranada>().Explosao = &blast_;
                          }};
  engine::Prefab fire_{"fire", [this](GameObject& o) { fires_.push_back(o.world().clock().time); }};
  engine::Prefab fireBall_{"fireball", [this](GameObject& o) { fireBalls_.push_back(o.world().clock().time); }};
};

// Each perk bought is worth one start: a level is taken off the saved value and the ship begins
// with five charges, or with the extra life. Two levels of Dina therefore serve two starts.
TEST_F(ShipPowersTest, PerksAreSpentAtEveryShipStart) {
  Chaves::Perk("Life").Gravar(1);
  Chaves::Perk("Dina").Gravar(2);
  Chaves::Perk("Granada").Gravar(1);
  PlayerControl& ship = MakeShip();
  Step();
  EXPECT_EQ(PlayerControl::qtdGranadas, 5);
  EXPECT_EQ(PlayerControl::qtdDina, 5);
  EXPECT_TRUE(PlayerControl::temUmaLife);
  EXPECT_TRUE(ship.LifeShield->activeSelf());
  EXPECT_EQ(Chaves::Perk("Life").Ler(), 0);
  EXPECT_EQ(Chaves::Perk("Dina").Ler(), 1);
  EXPECT_EQ(Chaves::Perk("Granada").Ler(), 0);

  engine::World next;  // the next run, whether or not the charges were used
  // The stocks are static and still hold 5 from the first ship, so this start must set them, not
  // add to them: grenades go to 0 for lack of a perk, and dynamite is 5 again, not 10.
  next.CreateObject("ship").AddComponent<PlayerControl>();
  next.Frame(0.02);
  EXPECT_EQ(PlayerControl::qtdGranadas, 0);
  EXPECT_EQ(PlayerControl::qtdDina, 5);
  EXPECT_FALSE(PlayerControl::temUmaLife);
  EXPECT_EQ(Chaves::Perk("Dina").Ler(), 0);
}

TEST_F(ShipPowersTest, GrenadeFliesBehindTheShipAndExplodesAfter1_5s) {
  PlayerControl& ship = MakeShip();
  Step();
  PlayerControl::qtdGranadas = 1;
  // At rotation 0 the ship faces up, so -90 turns it towards +x and a grenade thrown behind it
  // must travel towards -x with its height unchanged.
  ship.transform().SetRotation(-90);  // facing right
  ship.LancarGranada();
  EXPECT_EQ(PlayerControl::qtdGranadas, 0);
  ASSERT_EQ(grenades_.size(), 1u);
  double thrown = world.clock().time;
  Step(10);
  GameObject* grenade = world.FindByName("grenade");
  ASSERT_NE(grenade, nullptr);
  EXPECT_LT(grenade->transform().position().x, -0.3f);
  EXPECT_NEAR(grenade->transform().position().y, 0, 1e-3f);
  while (blasts_.empty() && world.clock().time < 3) Step();
  // The loop above gives up at 3 s, so this stops the test before blasts_[0] is read from an empty
  // list.
  ASSERT_EQ(blasts_.size(), 1u);
  // The fuse can only end on a frame, which allows a delay of one 0.02 s step plus rounding.
  EXPECT_NEAR(blasts_[0] - thrown, 1.5, 0.021);
  // The grenade object is still there when the blast appears and goes shortly after, within the
  // 0.6 s that follow; the pointer must not be used past that point.
  EXPECT_NEAR(BlastAt().x, grenade->transform().position().x, 1e-4f);
  Run(0.6f);
  EXPECT_EQ(world.FindByName("grenade"), nullptr);
  EXPECT_EQ(blasts_.size(), 1u);
}

TEST_F(ShipPowersTest, KeysGAndHThrowAGrenadeAndLightTheDynamite) {
  MakeShip();
  Step();
  PlayerControl::qtdGranadas = 1;
  PlayerControl::qtdDina = 1;
  for (engine::Key key : {engine::Key::G, engine::Key::H}) {
    engine::Input::PressKey(key);
    Step();
    // Input is shared and not part of the world, so the test moves it on between the two keys, and
    // resets it at the end so that no key reaches a later test.
    engine::Input::BeginFrame();
  }
  EXPECT_EQ(grenades_.size(), 1u);
  EXPECT_EQ(PlayerControl::qtdGranadas, 0);
  EXPECT_EQ(PlayerControl::qtdDina, 0);
  EXPECT_TRUE(PlayerControl::explodindoDina);
  engine::Input::Reset();
}

// Both weapons follow the same rule, so member pointers name the method to press and the counter
// to read. Nine empty presses report nothing, the tenth reports once and sets the counter to 0,
// and three more leave it at 3 without a second report.
TEST_F(ShipPowersTest, TenthPressWithAnEmptyStockUnlocksOnceAndRestartsTheCount) {
  struct Case { void (PlayerControl::*press)(); int PlayerControl::*count; std::string_view id; };
  for (Case c : {Case{&PlayerControl::LancarGranada, &PlayerControl::apertouGranada,
                      GPGSIds::achievement_you_dont_have_grenades_dude},
                 Case{&PlayerControl::ExplodirDina, &PlayerControl::apertouDina, GPGSIds::achievement_dude_you_dont_have_tnt}}) {
    // The list is compared as a whole below, so the first weapon's report must not remain for the
    // second.
    engine::ServiceReports::Clear();
    PlayerControl& ship = MakeShip();
    Step();
    for (int i = 0; i < 9; ++i) (ship.*c.press)();
    EXPECT_FALSE(Unlocked(c.id));
    (ship.*c.press)();
    EXPECT_EQ(Achievements(), std::vector<std::string>{std::string(c.id)});
    EXPECT_EQ(ship.*c.count, 0);
    for (int i = 0; i < 3; ++i) (ship.*c.press)();
    EXPECT_EQ(ship.*c.count, 3);
    EXPECT_EQ(Achievements().size(), 1u);
  }
}

TEST_F(ShipPowersTest, DynamiteDoublePressSpendsOneChargeAndExplodesAfterFiveBleepsWhereTheShipIs) {
  PlayerControl& ship = MakeShip();
  // The clip's length sets the rhythm: 0.5 s of sound and a 0.1 s gap give the 0.6 s wait between
  // bleeps.
  ship.somBleep = engine::AudioClip::Create("bleep", 1, 1000, std::vector<int16_t>(500));  // 0.5 s
  world.CreateObject("glow");
  ship.BrilhoDina = world.FindByName("glow");
  Step();
  PlayerControl::qtdDina = 2;
  double pressed = world.clock().time;
  ship.ExplodirDina();
  // A press while the fuse is burning must change nothing, so the stock goes from 2 to 1 and not
  // to 0.
  ship.ExplodirDina();
  EXPECT_EQ(PlayerControl::qtdDina, 1);
  EXPECT_TRUE(PlayerControl::explodindoDina);
  EXPECT_TRUE(ship.BrilhoDina->activeSelf());
  // 0.55 s lies between the end of the first bleep at 0.5 s and the next one at 0.6 s.
  Run(0.55f);
  EXPECT_FALSE(ship.BrilhoDina->activeSelf());  // off in the gap between bleeps
  // Moves the ship while the fuse burns. The blast must use the position at the end plus offSet:
  // (4, -2) + (0, 0.5) = (4, -1.5).
  ship.transform().SetPosition({4, -2});
  while (blasts_.empty() && world.clock().time < 5) Step();
  ASSERT_EQ(blasts_.size(), 1u);
  // Five waits of 0.6 s, each ending in the first frame at or after its time.
  EXPECT_GE(blasts_[0] - pressed, 3 - 1e-6);
  // Each wait can overrun by up to one 0.02 s frame, and the overruns add up, so five of them
  // allow 3.0 to 3.1 s.
  EXPECT_LE(blasts_[0] - pressed, 3 + 5 * 0.02 + 1e-6);
  EXPECT_NEAR(BlastAt().x, 4, 1e-5f);
  EXPECT_NEAR(BlastAt().y, -1.5f, 1e-5f);
  EXPECT_FALSE(PlayerControl::explodindoDina);
  // Longer than a whole fuse, so a second one started by the double press would show up as another
  // blast.
  Run(4);
  EXPECT_EQ(blasts_.size(), 1u);
}

TEST_F(ShipPowersTest, FireBoostIsFastFor1_25sUntouchableFor1_75sAndIgnoresFurtherPickups) {
  PlayerControl& ship = MakeShip();
  Step();
  SpawnerBonus::qtdBonus = 3;
  // Read after the first step, because the ship sets its speed from the upgrades when it starts.
  float speed = ship.veloMovimento;
  GameObject& first = MakePickup("FireSpeed");
  Touch(ship, first);
  EXPECT_TRUE(PlayerControl::peganoFogo);
  EXPECT_FLOAT_EQ(ship.veloMovimento, speed * 2.8f);
  EXPECT_TRUE(first.isDestroying());
  EXPECT_EQ(SpawnerBonus::qtdBonus, 2);
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_let_em_burn));
  GameObject& second = MakePickup("FireSpeed");
  Touch(ship, second);
  // A pickup touched during the boost is left in place and not taken off the bonus count, so it is
  // not wasted.
  EXPECT_FALSE(second.isDestroying());
  EXPECT_EQ(SpawnerBonus::qtdBonus, 2);
  Run(1.2f);
  EXPECT_FLOAT_EQ(ship.veloMovimento, speed * 2.8f);
  // 1.2 + 0.08 = 1.28 s, just past the 1.25 s of speed. The protection is still on here and ends
  // only after the next 0.5 s, at 1.78 s, past 1.75 s.
  Run(0.08f);
  EXPECT_FLOAT_EQ(ship.veloMovimento, speed);
  // 50 flames in 1.25 s, one every 0.025 s on average.
  EXPECT_EQ(fires_.size(), 50u);
  EXPECT_TRUE(PlayerControl::peganoFogo);
  Run(0.5f);
  EXPECT_FALSE(PlayerControl::peganoFogo);
}

TEST_F(ShipPowersTest, TwoFireBallPickupsMakeOneVolleyOfSixOneASecondAfterHalfASecond) {
  PlayerControl& ship = MakeShip();
  Step();
  double start = world.clock().time;
  Touch(ship, MakePickup("FireBall"));
  Step(5);
  // Comes 0.1 s after the first, while the volley is still waiting to start. It is used up and
  // counted, but must neither add shots nor start a second volley.
  Touch(ship, MakePickup("FireBall"));
  // The sixth shot is due at 5.5 s, so the remaining time lets surplus shots appear.
  Run(8);
  ASSERT_EQ(fireBalls_.size(), 6u);
  // Shot i comes after i + 1 waits, each up to one frame late, so the tolerance grows with it: the
  // third is due at 2.5 s, give or take 0.06 s.
  for (size_t i = 0; i < fireBalls_.size(); ++i)
    EXPECT_NEAR(fireBalls_[i] - start, 0.5 + static_cast<double>(i), 0.02 * (i + 1) + 1e-6) << i;
  EXPECT_FALSE(PlayerControl::atirandoFireBall);
  EXPECT_EQ(ship.qtdFireBall, 0);
  // Each pickup used takes one off, and the count is not held at 0.
  EXPECT_EQ(SpawnerBonus::qtdBonus, -2);
}

TEST_F(ShipPowersTest, PickupTableGivesStocksProtectionsAndAchievements) {
  PlayerControl& ship = MakeShip();
  Step();
  PlayerControl::qtdGranadas = 12;
  Touch(ship, MakePickup("Granada"));
  // One pickup adds three grenades: 12 + 3 = 15.
  EXPECT_EQ(PlayerControl::qtdGranadas, 15);
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_dude_throw_those_grenades));
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_grenade_them));
  Touch(ship, MakePickup("Dina"));
  EXPECT_EQ(PlayerControl::qtdDina, 1);
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_tnt_em));
  Touch(ship, MakePickup("life"));
  Touch(ship, MakePickup("life"));  // used up, changes nothing
  EXPECT_TRUE(PlayerControl::temUmaLife);
  EXPECT_TRUE(ship.LifeShield->activeSelf());
  ship.energiaAtual = -5;
  Touch(ship, MakePickup("ammo"));
  // Ammunition sets the energy to the full bar, whatever it was, even below zero; it is not added
  // to the rest.
  EXPECT_FLOAT_EQ(ship.energiaAtual, ship.refenergiaTiro);
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_reloooading));
  // Five touches, five off the count: the second life is included although it gave nothing.
  EXPECT_EQ(SpawnerBonus::qtdBonus, -5);
}

TEST_F(ShipPowersTest, AFreshShieldLastsTwiceTimerOficialAndEachFurtherOneAddsOne) {
  PlayerControl& ship = MakeShip();
  Step();
  Touch(ship, MakePickup("shield"));
  EXPECT_TRUE(DesativadorShield::isShield);
  EXPECT_FLOAT_EQ(DesativadorShield::timer, 6);
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_try_hitting_me_now));
  Run(2);
  Touch(ship, MakePickup("shield"));
  // 6 s less the 2 s run leaves 4 s, and the second shield adds one timerOficial of 3 s: 4 + 3 =
  // 7.
  EXPECT_NEAR(DesativadorShield::timer, 7, 0.03f);
  Run(6.9f);
  EXPECT_TRUE(DesativadorShield::isShield);
  // 6.9 + 0.15 = 7.05 s, just past the 7 s left.
  Run(0.15f);
  EXPECT_FALSE(DesativadorShield::isShield);
  EXPECT_FALSE(ship.forceShield->activeSelf());
}

// In training, grenades and shields are only hidden, and return 3 s later for more practice; life
// and ammunition are destroyed as in a normal run.
TEST_F(ShipPowersTest, InTrainingSomePickupsComeBackAfter3sAndOthersAreGoneForGood) {
  PlayerControl& ship = MakeShip(true);
  Step();
  GameObject& grenades = MakePickup("Granada");
  GameObject& shield = MakePickup("shield");
  GameObject& life = MakePickup("life");
  GameObject& ammo = MakePickup("ammo");
  for (GameObject* o : {&grenades, &shield, &life, &ammo}) Touch(ship, *o);
  EXPECT_FALSE(grenades.activeSelf());
  EXPECT_FALSE(shield.activeSelf());
  EXPECT_TRUE(life.isDestroying());
  EXPECT_TRUE(ammo.isDestroying());
  // Outside training only; the pickups that always count still do.
  EXPECT_FALSE(Unlocked(GPGSIds::achievement_grenade_them));
  EXPECT_FALSE(Unlocked(GPGSIds::achievement_try_hitting_me_now));
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_you_have_a_second_chance));
  Run(2.9f);
  EXPECT_FALSE(grenades.activeSelf());
  // 2.9 s is just short of the 3 s and 3.05 s just past it.
  Run(0.15f);
  EXPECT_TRUE(grenades.activeSelf());
  EXPECT_TRUE(shield.activeSelf());
}

// The ship and the bomb each have a collision handler, and the two can run in either order.
// Whichever comes first sets off the blast; the other must add no second blast and take nothing
// more off the bonus count.
TEST_F(ShipPowersTest, ABombGoesOffOnceWhicheverSideHearsOfTheTouchFirstAndReportsItsKind) {
  struct Case { const char* kind; std::string_view id; bool training; bool shipFirst; };
  for (Case c : {Case{"bomb", GPGSIds::achievement_bomb_them, false, true},
                 Case{"cluster", GPGSIds::achievement_blow_em_up, false, false},
                 Case{"raio", GPGSIds::achievement_feel_like_thor, false, true},
                 Case{"raio", GPGSIds::achievement_feel_like_thor, true, false}}) {
    // One kind appears twice, first outside training and then in it. Without this the earlier
    // report would make the training case look unlocked.
    engine::ServiceReports::Clear();
    blasts_.clear();
    PlayerControl& ship = MakeShip(c.training);
    Step();
    SpawnerBonus::qtdBonus = 1;
    GameObject& bomb = MakePickup("BombPickUp");
    auto& trigger = bomb.AddComponent<BombTrigger>();
    trigger.nomeBomba = c.kind;
    trigger.isTraining = c.training;
    trigger.Explosao = &blast_;
    engine::Collision2D fromShip{&ship.gameObject().AddComponent<engine::CircleCollider2D>(0.4f), nullptr};
    // With the bomb first, the ship's handler still runs afterwards on a bomb already used, and
    // must notice that.
    if (!c.shipFirst) trigger.OnCollisionEnter2D(fromShip);
    Touch(ship, bomb);
    // The physics world skips an object already removed or hidden; a bomb still there hears it.
    if (c.shipFirst && !bomb.isDestroying() && bomb.activeSelf()) trigger.OnCollisionEnter2D(fromShip);
    EXPECT_EQ(blasts_.size(), 1u) << c.kind;
    EXPECT_EQ(SpawnerBonus::qtdBonus, 0);
    EXPECT_EQ(Unlocked(c.id), !c.training) << c.kind;
    EXPECT_TRUE(c.training ? !bomb.activeSelf() : bomb.isDestroying());
  }
}

// 0.48 s of animation is 24 steps of 0.02 s. The object must last through 23 and be gone after the
// 24th; without an Animator the first step already removes it.
TEST_F(ShipPowersTest, AnExplosionLivesAsLongAsItsAnimationOrOneStepWithout) {
  struct Case { bool animated; int steps; };
  for (Case c : {Case{true, 24}, Case{false, 1}}) {
    GameObject& blast = world.CreateObject("blast");
    if (c.animated) blast.AddComponent<engine::Animator>().AddState({"Play", 0.48f, false, {}, ""});
    blast.AddComponent<ScriptExplosao>();
    Step(c.steps - 1);
    EXPECT_FALSE(blast.isDestroying()) << c.animated;
    Step();
    EXPECT_EQ(world.FindByName("blast"), nullptr) << c.animated;
  }
}

}  // namespace
}  // namespace swarmfire::testing
