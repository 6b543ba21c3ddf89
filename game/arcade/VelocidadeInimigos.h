#pragma once
// The shared speed of every plain virus, rising in small steps during a run, and the run-wide
// run-over flag.
#include "engine/core/Component.h"

namespace swarmfire {

class VelocidadeInimigos : public engine::Component {
 public:
  float veloGlobalInimigos = 6;
  float VeloMax = 6;
  float veloInicial = 3;
  float tempoAumento = 10;
  float auxTempo = 0;
  /// True from the moment the run has ended until the next run scene starts.
  static bool GameOver;

  /// One speed step of 0.05, refused when it would pass VeloMax.
  void AumentarVelo();

  void Start() override;
  void FixedUpdate() override;
  static void RegisterStatics();
};

}  // namespace swarmfire
