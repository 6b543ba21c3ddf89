/*
 * Runs the countdown to a boss fight, spawns the boss and times the fight. Start resets the state
 * and launches IniciarPartida, which waits a second, shows three numbers a second apart, then
 * starts play and calls Spawn. The routines it starts on the way hide the texts again without
 * holding it up. Update adds time only between Jogando being set and matouBoss being set.
 */
#include "game/modes/BossModeSpawner.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/arcade/SoundManager.h"

namespace swarmfire {

bool BossModeSpawner::matouBoss = false;

void BossModeSpawner::Start() {
  Jogando = false;
  // A static outlives the scene: left true from an earlier fight, it would hold the new timer at
  // zero.
  matouBoss = false;
  timer = 0;
  emissor = engine::FindObjectOfType<SoundManager>();
  StartRoutine(IniciarPartida());
}

engine::Routine BossModeSpawner::IniciarPartida() {
  co_await engine::Wait(1);
  for (const char* count : {"3!", "2!", "1!"}) {
    if (txtCountdown) txtCountdown->SetText(count);
    // Runs beside the countdown: the warning is up for 0.8 seconds and gone 0.2 before the next
    // number.
    StartRoutine(DesativarAviso());
    if (emissor) emissor->PlaySound(alarmSound, 0.6f);
    co_await engine::Wait(1);
  }
  if (txtCountdown) txtCountdown->SetText("Go!");
  // Not awaited, so the fight begins while "Go!" is still up; the timer label is activated a
  // second later, with time already running.
  StartRoutine(Fim());
  Jogando = true;
  Spawn();
}

void BossModeSpawner::MostrarContagem(bool shown) {
  if (txtCountdown) txtCountdown->gameObject().SetActive(shown);
}

engine::Routine BossModeSpawner::DesativarAviso() {
  if (AvisoBoss) AvisoBoss->SetActive(true);
  MostrarContagem(true);
  co_await engine::Wait(0.8f);
  MostrarContagem(false);
  if (AvisoBoss) AvisoBoss->SetActive(false);
}

engine::Routine BossModeSpawner::Fim() {
  MostrarContagem(true);
  co_await engine::Wait(1);
  MostrarContagem(false);
  if (txtTimer) txtTimer->gameObject().SetActive(true);
}

engine::Vec2 BossModeSpawner::PosicaoAleatoria() const {
  float x = engine::Random::Range(MinX, MaxX);
  float y = engine::Random::Range(MinY, MaxY);
  return {x, y};
}

void BossModeSpawner::Spawn() {
  if (emissor) emissor->PlaySound(spawnSound, 0.65f);
  if (virusBoss) engine::Instantiate(*virusBoss, engine::Vec3(PosicaoAleatoria()), 0);
  if (vidaBoss) vidaBoss->SetActive(true);
}

void BossModeSpawner::Update() {
  if (Jogando && !matouBoss) timer += engine::Time::deltaTime();
  // Written outside play too, so the label holds the final time once matouBoss is set.
  if (txtTimer) txtTimer->SetText(engine::FormatMinutesSeconds(timer));
}

void BossModeSpawner::RegisterStatics() {
  engine::RunState::Add("BossModeSpawner.matouBoss", &matouBoss);
  // Searched for at each read instead of captured, so the entries survive a change of spawner;
  // with none present they give 0 and false.
  auto spawner = [] { return engine::FindObjectOfType<BossModeSpawner>(); };
  engine::RunState::Add("BossModeSpawner.timer",
                        [spawner]() -> engine::RunStateValue { return spawner() ? spawner()->timer : 0.0f; });
  engine::RunState::Add("BossModeSpawner.Jogando",
                        [spawner]() -> engine::RunStateValue { return spawner() ? spawner()->Jogando : false; });
}

}  // namespace swarmfire
