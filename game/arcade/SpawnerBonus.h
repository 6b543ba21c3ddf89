#pragma once
// Keeps up to five pickups on the field, drawn from a weighted table of ten templates (or one
// kind forced by a cheat name), and owns the count of pickups on the field.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace swarmfire {

class SpawnerBonus : public engine::Component {
 public:
  /// The ten templates the table and the cheat names index.
  std::vector<const engine::Prefab*> PickUps;
  float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
  /// On the scene: the spawn interval. At run time: the countdown to the next spawn.
  float TempoSpawn = 5;
  /// Spawning happens only while qtdBonus is at most this.
  int QtdMax = 4;
  static int qtdBonus;
  float auxTimer = 0;

  /// The online pickup counter: one pickup fewer on the field.
  static void TirarUmBonus() { --qtdBonus; }
  void Spawn();
  void Instanciar(int id);
  engine::Vec2 PosicaoAleatoria() const;
  /// Index of PickUps forced by the stored player name, or -1.
  static int IndiceDoCheat();
  /// The template indices the table gives for draws b and c (each 0 to 99): one or two.
  static std::vector<int> IndicesDaTabela(int b, int c);

  void Start() override;
  void FixedUpdate() override;
  static void RegisterStatics();
};

}  // namespace swarmfire
