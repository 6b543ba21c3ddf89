/*
 * Drops virus clusters on a countdown whose interval shrinks every ten seconds, down to a floor.
 * Start may open the tutorial, which holds both timers until FecharTuto; the run-over flag holds
 * them too. Spawn does not touch the live count: each virus raises it in its own Start and lowers
 * it when destroyed.
 */
#include "game/arcade/SpawnerInimigos.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

bool SpawnerInimigos::isTutorial = false;
int SpawnerInimigos::qtdInimigos = 0;

void SpawnerInimigos::Start() {
  // The tutorial opens only offline and while the saved flag is 0; FecharTuto stores 1, so later
  // runs skip it.
  if (Chaves::tutorial.Ler() == 0 && !isOnline) AtivarTuto();
  qtdInimigos = 0;
  auxTimer = TempoSpawn;
}

void SpawnerInimigos::AtivarTuto() {
  isTutorial = true;
  if (TelaTutorial) TelaTutorial->SetActive(true);
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
}

void SpawnerInimigos::FecharTuto() {
  isTutorial = false;
  if (TelaTutorial) TelaTutorial->SetActive(false);
  if (TelaGamePlay) TelaGamePlay->SetActive(true);
  Chaves::tutorial.Gravar(1);
}

void SpawnerInimigos::FixedUpdate() {
  if (isTutorial || VelocidadeInimigos::GameOver) return;
  float step = engine::Time::fixedDeltaTime();
  TempoSpawn -= step;
  tempoAumento -= step;
  if (tempoAumento < 0) AumentarVelo();
  // While the field is full the countdown stays below zero, so a cluster drops on the first step
  // with room. The cap is tested before the drop, so a cluster released at 149 can carry the count
  // past 150.
  if (TempoSpawn < 0 && qtdInimigos < QtdMaxInimigos) Spawn();
}

void SpawnerInimigos::AumentarVelo() {
  // From 2 the interval goes to 1.95, then 1.90, and so on. A step that would not stay above 0.85
  // is refused.
  if (auxTimer - 0.05f > 0.85f) auxTimer -= 0.05f;
  tempoAumento = 10;
}

// The upper bound is exclusive, so the result is a valid index as long as the list is not empty,
// which Spawn checks first.
int SpawnerInimigos::IDAleatorio() const { return engine::Random::Range(0, static_cast<int>(Aglomerados.size())); }

engine::Vec2 SpawnerInimigos::PosicaoAleatoria() const {
  float x = engine::Random::Range(MinX, MaxX);
  float y = engine::Random::Range(MinY, MaxY);
  return {x, y};
}

void SpawnerInimigos::Spawn() {
  if (!Aglomerados.empty()) {
    const engine::Prefab* cluster = Aglomerados[static_cast<size_t>(IDAleatorio())];
    // The copy keeps the rotation the cluster template itself has.
    if (cluster) gameObject().world().Instantiate(*cluster, engine::Vec3(PosicaoAleatoria()));
  }
  TempoSpawn = auxTimer;
}

void SpawnerInimigos::RegisterStatics() {
  engine::RunState::Add("SpawnerInimigos.isTutorial", &isTutorial);
  engine::RunState::Add("SpawnerInimigos.qtdInimigos", &qtdInimigos);
  // auxTimer belongs to an instance, so it is looked up at each read and reported as 0 when no
  // spawner exists.
  engine::RunState::Add("SpawnerInimigos.auxTimer", []() -> engine::RunStateValue {
    auto* spawner = engine::FindObjectOfType<SpawnerInimigos>();
    return spawner ? spawner->auxTimer : 0.0f;
  });
}

}  // namespace swarmfire
