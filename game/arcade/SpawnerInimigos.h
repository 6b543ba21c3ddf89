#pragma once
// Drops virus clusters at a random place at a shrinking interval, holds spawning behind the
// first-run tutorial, and counts the live viruses.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace swarmfire {

class SpawnerInimigos : public engine::Component {
 public:
  std::vector<const engine::Prefab*> Aglomerados;
  engine::Ref<engine::GameObject> TelaTutorial;
  engine::Ref<engine::GameObject> TelaGamePlay;
  static bool isTutorial;
  float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
  /// On the scene: the first interval. At run time: the countdown to the next spawn.
  float TempoSpawn = 2;
  int QtdMaxInimigos = 150;
  static int qtdInimigos;
  float auxTimer = 0;
  float tempoAumento = 10;
  bool isOnline = false;

  static void IncrementEnemyCount() { ++qtdInimigos; }
  static void DecrementEnemyCount() {
    if (qtdInimigos > 0) --qtdInimigos;
  }
  /// Closes the tutorial for good (bound to the tutorial screen's close control).
  void FecharTuto();
  void AtivarTuto();
  engine::Vec2 PosicaoAleatoria() const;
  int IDAleatorio() const;
  void Spawn();
  void AumentarVelo();

  void Start() override;
  void FixedUpdate() override;
  static void RegisterStatics();
};

}  // namespace swarmfire
