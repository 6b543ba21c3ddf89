#pragma once
// Boss mode's end panel: on a win the time, a best-time record and coins by how fast it was; on
// a loss how long the ship lasted. Does its work each time it is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Label;
}

namespace swarmfire {

class BossModeSpawner;

class GameOverBossMode : public engine::Component {
 public:
  engine::Label* txtMsgGameOver = nullptr;
  engine::Label* txtTempoJogo = nullptr;
  engine::Label* txtMoedas = nullptr;
  engine::Ref<engine::GameObject> txtCheat;
  engine::Color corRecorde = engine::Color::Hex(0xffd23a);
  engine::Color corMorte = engine::Color::Hex(0xff4fd8);
  engine::Color corNormal = engine::Color::Hex(0xe8f4ff);
  std::string lingua;
  engine::Ref<BossModeSpawner> bossSpawn;

  /// Reads the fight timer now: after a loss it has run on past the moment of death.
  void CarregarScore();
  /// Coins for a win in `t` seconds: 250 up to 10 s, 200 to 15, 150 to 30, 100 to 60, then 50.
  static int QtdMoedasGanhas(float t);
  /// "{0:0} m {1:00} s".
  static std::string DarUmTempoBonito(float t);
  /// The label counts "0 ZOvuri" up to `n` ZOvuri, 0.025 s a step.
  engine::Routine PreencherMoedas(engine::Label* label, int n);

  void Awake() override;
  void OnEnable() override;

 private:
  void MostrarTempo(float t, engine::Color cor);
};

}  // namespace swarmfire
