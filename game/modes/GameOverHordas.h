#pragma once
// The horde run-end panel: wave reached, eliminations and coins (10 a wave) counted up, and the
// best wave, coins and lifetime eliminations stored, each time the panel is shown. A cheat name
// shows the results but stores none of them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace swarmfire {

class GameOverHordas : public engine::Component {
 public:
  engine::Label* txtWaveReached = nullptr;
  engine::Label* txtEliminations = nullptr;
  engine::Label* txtZOVURI = nullptr;
  engine::Ref<engine::GameObject> txtCheat;
  /// Coins earned.
  int qtdMoedas = 0;
  std::string lingua;

  /// Counts `label` up from 0 to `n` coins, one every 0.05 s.
  engine::Routine PreencherMoedas(engine::Label* label, int n);

  void OnEnable() override;
};

}  // namespace swarmfire
