// The portal's lives, sparks and end of run, and what reaches it.
#include <optional>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/modes/HordasStats.h"
#include "game/modes/PortalScript.h"
#include "game/shared/Tags.h"
#include "tests/game/modes/HordaFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Sends tagged contacts to a portal and checks its life count, spark rate, label, explosion and
// the delayed game-over panel. SetUp wires the portal to its child objects and to a panel that
// starts hidden. Hit calls the trigger callback directly, while one test lets real viruses walk in
// through the physics world. PortalLife is static, so the tests read it through the class. The
// last test needs no world and checks how downed players are counted.
class PortalTest : public HordaTest {
 protected:
  void SetUp() override {
    HordaTest::SetUp();
    GameObject& portal = world.CreateObject("portal");
    portal.SetTag(std::string(Tags::portal));
    portal.AddComponent<engine::CircleCollider2D>(0.9f).SetTrigger(true);
    render_ = &world.CreateObject("render", &portal.transform());
    sparks_ = &world.CreateObject("sparks", &portal.transform()).AddComponent<engine::ParticleEmitter>();
    label_ = &world.CreateObject("label", &portal.transform()).AddComponent<engine::TextMesh>();
    panel_ = &world.CreateObject("panel");
    panel_->SetActive(false);
    portal_ = &portal.AddComponent<PortalScript>();
    portal_->portalRender = render_;
    portal_->FaiscasPortal = sparks_;
    portal_->txtVidaPortal = label_;
    portal_->TelaGameOver = panel_;
    portal_->PrefabExplosao = &explosion_;
    Step();
  }
  void Hit(const char* tag = "virusPortal") { portal_->OnTriggerEnter2D(Tagged(tag)); }

  int explosions_ = 0;
  engine::Prefab explosion_{"boom", [this](GameObject&) { ++explosions_; }};
  PortalScript* portal_ = nullptr;
  GameObject *render_ = nullptr, *panel_ = nullptr;
  engine::ParticleEmitter* sparks_ = nullptr;
  engine::TextMesh* label_ = nullptr;
};

TEST_F(PortalTest, SparksGrowWithEachLostLifeAndThe20thHitEndsTheRunOnce) {
  EXPECT_EQ(PortalScript::PortalLife, 20);
  EXPECT_EQ(sparks_->emissionRate, 0);
  EXPECT_EQ(label_->text, "20");
  struct Case { int hits; float rate; };
  int hits = 0;
  // Each lost life adds 2.5 to the rate: 10 hits give 25 and 20 give 50. The hits carry over
  // between cases, so the second case adds nine to the first.
  for (Case c : {Case{1, 2.5f}, {10, 25}, {20, 50}}) {
    while (hits < c.hits) {
      // The tags alternate, which shows that a mini-boss costs the same single life as a virus.
      Hit(hits % 2 ? "miniboss" : "virusPortal");
      ++hits;
    }
    EXPECT_FLOAT_EQ(sparks_->emissionRate, c.rate) << c.hits;
    EXPECT_EQ(label_->text, std::to_string(20 - c.hits));
  }
  EXPECT_TRUE(VelocidadeInimigos::GameOver);
  EXPECT_FALSE(render_->activeSelf());
  EXPECT_EQ(explosions_, 1);
  // The panel must still be closed 1 s after the last hit and open by about 1.82 s, even with
  // another arrival in between.
  Run(1.0f);
  Hit();  // a 21st arrival before the panel opens
  EXPECT_EQ(PortalScript::PortalLife, 0);
  EXPECT_EQ(explosions_, 1);
  EXPECT_FLOAT_EQ(sparks_->emissionRate, 50);
  EXPECT_FALSE(panel_->activeSelf());
  Run(0.8f + 1.0f / 60);
  EXPECT_TRUE(panel_->activeSelf());
}

TEST_F(PortalTest, OnlyPortalVirusesAndMiniBossesCount) {
  for (const char* tag : {"Bullet", "explosao", "Inimigo", "Player"}) Hit(tag);
  EXPECT_EQ(PortalScript::PortalLife, 20);
}

// Here the contacts come from movement and colliders instead of Hit. Two arrivals bring 20 lives
// down to 18, and both walkers are gone without counting as kills.
TEST_F(PortalTest, AVirusAndAMiniBossWalkingInCostOneLifeEachAndGiveNoKill) {
  MakeVirus({3, 0});
  MakeVirus({-3, 0.5f}, true);
  Run(2.5f);
  EXPECT_EQ(PortalScript::PortalLife, 18);
  EXPECT_EQ(world.FindAllWithTag(Tags::virusPortal).size(), 0u);
  EXPECT_EQ(world.FindAllWithTag(Tags::miniboss).size(), 0u);
  EXPECT_EQ(HordasStats::qtdKills, 0);
}

TEST(PortalRulesTest, DownedPlayersAreCountedUpToTheFirstWithoutTheProperty) {
  auto player = [](std::optional<int> dead) {
    engine::net::NetPlayer p;
    // Without a value the property is left out altogether, which is different from setting it to
    // 0.
    if (dead) p.properties.Apply({{"isDead", std::int32_t{*dead}}});
    return p;
  };
  struct Case { std::vector<std::optional<int>> dead; int count; };
  // Counting stops at the first player who lacks the property: in {1, none, 1} the third is not
  // reached, so the result is 1, and {none, 1} gives 0.
  for (const Case& c : {Case{{}, 0}, {{0, 1}, 1}, {{1, 1}, 2}, {{1, std::nullopt, 1}, 1}, {{std::nullopt, 1}, 0}}) {
    std::vector<engine::net::NetPlayer> players;
    for (auto d : c.dead) players.push_back(player(d));
    EXPECT_EQ(PortalScript::QtdMortos(players), c.count) << c.dead.size();
  }
}

}  // namespace
}  // namespace swarmfire::testing
