#pragma once
// Drifts a pickup about: a random push when it appears, then every 2 s a stop and a new push.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmfire {

class MovimentoBonus : public engine::Component {
 public:
  engine::Rigidbody2D* rb = nullptr;
  /// Strength of the pushes.
  float VeloBonus = 600;
  /// Countdown to the next push.
  float time = 2;

  /// (a / 100 × VeloBonus, b / 100 × VeloBonus) with a and b random integers from −100 to 99.
  engine::Vec2 ForcaAleatoria() const;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
