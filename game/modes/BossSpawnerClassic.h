#pragma once
// The boss in classic and extreme runs: once the score is past the threshold, a roll every base
// interval (35 in 100) sounds the alarm and brings a boss; the normal spawner is off while it
// lives, and each boss defeated lengthens the wait for the next.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/shared/ChaveSalva.h"

namespace engine {
class AudioClip;
}

namespace swarmfire {

class SoundManager;

class BossSpawnerClassic : public engine::Component {
 public:
  bool isExtreme = false;
  const engine::Prefab* virusBoss = nullptr;
  /// The object carrying the classic virus spawner (never this one: deactivating it would stop
  /// this component's routines).
  engine::Ref<engine::GameObject> spawnerInimigosNormais;
  engine::Ref<engine::GameObject> AvisoBoss;
  engine::Ref<engine::GameObject> vidaBoss;
  float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
  /// On the scene: the base interval. At run time: the countdown to the next roll.
  float tempoSpawn = 40;
  std::shared_ptr<engine::AudioClip> alarmSound, spawnSound;
  int ValorPontosClassic = 750000;
  int ValorPontosExtreme = 1000000;
  engine::Ref<SoundManager> emissor;
  float auxTimer = 0;
  /// The threshold in force; the score must be strictly above it.
  int ValorReferencia = 0;
  int qtdBossesQueApareceram = 0;
  /// From the alarm until the boss is defeated.
  bool bossAtivo = false;

  /// Developer setting in saved data, not game data: a threshold below the scene's, to meet the
  /// boss quickly; 0 or absent keeps the scene's.
  static inline const ChaveSalva<int32_t> limiarBoss{"limiarBoss"};

  /// Called by the boss's defeat: spawning back on, next countdown (n + 1) × base interval.
  void ReativarVirus();
  void Spawn();
  engine::Vec2 PosicaoAleatoria() const;
  /// Normal spawning off, three alarms 1 s apart, the boss 1 s after the last.
  engine::Routine SpawnarBoss();
  engine::Routine DesativarAviso();
  /// Extreme runs: the viruses on screen go, 0.01 s apart, without points.
  engine::Routine DestruirViruses();

  void Start() override;
  void FixedUpdate() override;
  static void RegisterStatics();
};

}  // namespace swarmfire
