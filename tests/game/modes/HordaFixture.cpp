/*
 * Resets the horde mode's shared state before each test and builds the objects those tests use.
 * The state sits in static members that outlive a world, so SetUp writes starting values over
 * whatever the last test left. MakeVirus and Tagged then add objects to the fresh world and hand
 * back the component a test works with.
 */
#include "tests/game/modes/HordaFixture.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/modes/LifeMiniBoss.h"
#include "game/modes/PortalScript.h"
#include "game/modes/VirusPortalScript.h"
#include "game/shared/Tags.h"

namespace swarmfire::testing {

void HordaTest::SetUp() {
  ArcadeTest::SetUp();
  HordaSpawner::HordaAtual = 0;
  HordaSpawner::velocidadeAtePortal = 1.5f;
  HordasStats::qtdKills = 0;
  PortalScript::PortalLife = 20;
  DesativadorShield::isShield = false;
  PlayerControl::peganoFogo = PlayerControl::temUmaLife = PlayerControl::tirandoLife = false;
}

VirusPortalScript& HordaTest::MakeVirus(engine::Vec2 at, bool miniBoss) {
  engine::GameObject& v = world.CreateObject(miniBoss ? "MiniBoss" : "VirusPortal");
  v.SetTag(std::string(miniBoss ? Tags::miniboss : Tags::virusPortal));
  v.transform().SetPosition(at);
  auto& body = v.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  // A trigger without gravity: it reports contacts but is neither pushed by them nor pulled down.
  v.AddComponent<engine::CircleCollider2D>(0.3f).SetTrigger(true);
  auto& walk = v.AddComponent<VirusPortalScript>();
  // Set before the caller's next step, so the walker has its kind and body when it first runs.
  walk.isMiniBoss = miniBoss;
  walk.rb = &body;
  // A plain virus gets no life component.
  if (miniBoss) v.AddComponent<LifeMiniBoss>();
  return walk;
}

engine::Collider2D& HordaTest::Tagged(const std::string& tag) {
  engine::GameObject& o = world.CreateObject(tag);
  o.SetTag(tag);
  return o.AddComponent<engine::CircleCollider2D>(0.1f);
}

}  // namespace swarmfire::testing
