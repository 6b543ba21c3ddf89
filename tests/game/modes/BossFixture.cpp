/*
 * Builds the world the boss tests run in. The protector prefab attaches a recorder that notes time
 * and rotation into the fixture's list as each protector awakes, and a counter tracks the death
 * bursts. SetUp clears score and win flag, which are static and outlive a test.
 */
#include "tests/game/modes/BossFixture.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/Pontuacao.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/VirusBoss.h"

namespace swarmfire::testing {

namespace {
// Notes each protector as it appears, with the rotation its spawn gave it.
class Gravador : public engine::Component {
 public:
  std::vector<BossTest::Shot>* shots = nullptr;
  void Awake() override { shots->push_back({gameObject().world().clock().time, transform().rotation()}); }
};
}  // namespace

BossTest::BossTest()
    : protector("protector", [this](engine::GameObject& root) {
        root.SetTag("virusProtetor");
        root.AddComponent<Gravador>().shots = &shots;
      }) {}

void BossTest::SetUp() {
  ArcadeTest::SetUp();
  Pontuacao::pontuacaoTotal = 0;
  Pontuacao::multiplicador = 1;
  Pontuacao::coolDownBonus = 0;
  BossModeSpawner::matouBoss = false;
}

VirusBoss& BossTest::MakeBoss(engine::Vec2 at) {
  engine::GameObject& o = world.CreateObject("boss");
  o.SetTag("boss");
  o.transform().SetPosition(at);
  o.AddComponent<engine::SpriteRenderer>();
  o.AddComponent<engine::CircleCollider2D>(1.2f).SetTrigger(true);
  auto& boss = o.AddComponent<VirusBoss>();
  boss.virusProtetor = &protector;
  boss.ParticulasMorte = &burst;
  return boss;
}

// Calls the trigger handler directly, so no physics step or overlap is needed. The object is
// returned so that a test can see what the hit did to it.
engine::GameObject& BossTest::Hit(VirusBoss& boss, const std::string& tag) {
  engine::GameObject& o = world.CreateObject(tag);
  o.SetTag(tag);
  boss.OnTriggerEnter2D(o.AddComponent<engine::CircleCollider2D>());
  return o;
}

}  // namespace swarmfire::testing
