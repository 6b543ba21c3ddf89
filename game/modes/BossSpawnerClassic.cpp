/*
 * Counts down in FixedUpdate once the score is high enough, then rolls: a failed roll restarts the
 * countdown and a successful one starts the SpawnarBoss routine. bossAtivo links the two, blocking
 * further rolls from the alarm until ReativarVirus clears it on the boss's defeat. tempoSpawn is
 * overwritten as it counts, so auxTimer keeps the base interval for each reset.
 */
#include "game/modes/BossSpawnerClassic.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void BossSpawnerClassic::Start() {
  bossAtivo = false;
  qtdBossesQueApareceram = 0;
  // tempoSpawn still holds the scene's value here; it has to be saved before the first FixedUpdate
  // eats into it.
  auxTimer = tempoSpawn;
  emissor = engine::FindObjectOfType<SoundManager>();
  ValorReferencia = isExtreme ? ValorPontosExtreme : ValorPontosClassic;
  // The saved setting can only lower the threshold: against 750000, a stored 5000 takes effect,
  // while 900000 or a negative value is ignored.
  if (const int limiar = limiarBoss.Ler(); limiar > 0 && limiar < ValorReferencia) ValorReferencia = limiar;
}

void BossSpawnerClassic::FixedUpdate() {
  // Returning here leaves tempoSpawn untouched, so time spent below the threshold does not shorten
  // the first wait.
  if (VelocidadeInimigos::GameOver || Pontuacao::pontuacaoTotal <= static_cast<float>(ValorReferencia) || bossAtivo)
    return;
  tempoSpawn -= engine::Time::fixedDeltaTime();
  if (tempoSpawn >= 0) return;
  // Values 65 to 99 bring the boss. The countdown is not reset in that case; SpawnarBoss does it
  // after the boss is out.
  if (engine::Random::Range(0, 100) >= 65) StartRoutine(SpawnarBoss());
  else tempoSpawn = auxTimer;
}

engine::Routine BossSpawnerClassic::SpawnarBoss() {
  bossAtivo = true;
  if (spawnerInimigosNormais) spawnerInimigosNormais->SetActive(false);
  for (int alarm = 0; alarm < 3; ++alarm) {
    // Runs alongside this loop: the warning shows for 0.8 s of each 1 s pass, leaving a 0.2 s gap
    // before the next alarm.
    StartRoutine(DesativarAviso());
    if (emissor) emissor->PlaySound(alarmSound, 0.6f);
    co_await engine::Wait(1);
  }
  Spawn();
  if (isExtreme) StartRoutine(DestruirViruses());
  tempoSpawn = auxTimer;
}

engine::Routine BossSpawnerClassic::DesativarAviso() {
  if (AvisoBoss) AvisoBoss->SetActive(true);
  co_await engine::Wait(0.8f);
  if (AvisoBoss) AvisoBoss->SetActive(false);
}

engine::Vec2 BossSpawnerClassic::PosicaoAleatoria() const {
  float x = engine::Random::Range(MinX, MaxX);
  float y = engine::Random::Range(MinY, MaxY);
  return {x, y};
}

void BossSpawnerClassic::Spawn() {
  qtdBossesQueApareceram += 1;
  if (emissor) emissor->PlaySound(spawnSound, 0.65f);
  if (virusBoss) engine::Instantiate(*virusBoss, engine::Vec3(PosicaoAleatoria()), 0);
  if (vidaBoss) vidaBoss->SetActive(true);
}

engine::Routine BossSpawnerClassic::DestruirViruses() {
  // The list is taken up front because the loop spans many waits, so each Ref is tested again when
  // its turn comes.
  std::vector<engine::Ref<engine::GameObject>> viruses;
  for (engine::GameObject* o : engine::FindGameObjectsWithTag(Tags::Inimigo)) viruses.emplace_back(o);
  for (auto& virus : viruses) {
    if (virus)
      if (auto* death = virus->GetComponent<MatadorInimigos>()) death->DestruirGameOver();
    co_await engine::Wait(0.01f);
  }
}

void BossSpawnerClassic::ReativarVirus() {
  if (vidaBoss) vidaBoss->SetActive(false);
  bossAtivo = false;
  // With a base of 40 s, the wait is 40 + 40 × 1 = 80 s after the first boss and 120 s after the
  // second.
  tempoSpawn = auxTimer + auxTimer * static_cast<float>(qtdBossesQueApareceram);
  if (spawnerInimigosNormais) spawnerInimigosNormais->SetActive(true);
}

void BossSpawnerClassic::RegisterStatics() {
  // Looked up at each read instead of being captured, so the entries follow the current spawner
  // and fall back to false or 0 when there is none.
  auto spawner = [] { return engine::FindObjectOfType<BossSpawnerClassic>(); };
  engine::RunState::Add("BossSpawnerClassic.bossAtivo",
                        [spawner]() -> engine::RunStateValue { return spawner() ? spawner()->bossAtivo : false; });
  engine::RunState::Add("BossSpawnerClassic.qtdBossesQueApareceram", [spawner]() -> engine::RunStateValue {
    return spawner() ? spawner()->qtdBossesQueApareceram : 0;
  });
  engine::RunState::Add("BossSpawnerClassic.tempoSpawn",
                        [spawner]() -> engine::RunStateValue { return spawner() ? spawner()->tempoSpawn : 0.0f; });
  engine::RunState::Add("BossSpawnerClassic.ValorReferencia",
                        [spawner]() -> engine::RunStateValue { return spawner() ? spawner()->ValorReferencia : 0; });
}

}  // namespace swarmfire
