#pragma once
// Boss mode's clock: a "3!", "2!", "1!" alarm countdown, the boss at "Go!", then the fight time
// until the boss is defeated.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Label;
}  // namespace engine

namespace swarmfire {

class SoundManager;

class BossModeSpawner : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> alarmSound, spawnSound;
  const engine::Prefab* virusBoss = nullptr;
  engine::Ref<engine::GameObject> vidaBoss;
  engine::Ref<engine::GameObject> AvisoBoss;
  float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
  engine::Label* txtCountdown = nullptr;
  engine::Label* txtTimer = nullptr;
  engine::Ref<SoundManager> emissor;
  /// Fight time in seconds; stops only when the boss is defeated.
  float timer = 0;
  /// From "Go!" on.
  bool Jogando = false;
  /// Set by the boss's defeat: the run was won.
  static bool matouBoss;

  /// 1 s, three alarms 1 s apart, then "Go!" and the boss: 4 s after the start.
  engine::Routine IniciarPartida();
  engine::Routine DesativarAviso();
  /// Shows "Go!" for 1 s, then the fight time.
  engine::Routine Fim();
  void Spawn();
  engine::Vec2 PosicaoAleatoria() const;

  void Start() override;
  void Update() override;
  static void RegisterStatics();

 private:
  void MostrarContagem(bool shown);
};

}  // namespace swarmfire
