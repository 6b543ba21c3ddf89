#pragma once
// The autopilot of demos, soak runs and benchmarks: closes the tutorial, keeps firing, turns to
// shoot the nearest virus, flies away from those that come close, otherwise goes for the nearest
// pickup, and throws grenades and lights dynamite when viruses crowd in.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace swarmfire {

class PilotoAutomatico : public engine::Component {
 public:
  /// Closer than this, viruses are fled from instead of aimed at.
  float distanciaFuga = 3.5f;
  /// Seconds before the next grenade or dynamite.
  float esperaEspecial = 0;

  void Update() override;

 private:
  void UsarEspeciais(int virusPerto);
  /// From here to the nearest pickup; zero when there is none.
  engine::Vec2 PickUpMaisProximo(engine::Vec2 here) const;
};

}  // namespace swarmfire
