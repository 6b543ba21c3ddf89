#pragma once
// While active, the physics gravity follows the device's tilt. This machine has no tilt sensor:
// the arrow keys (or WASD) and the gamepad's left stick tilt it instead, and with nothing held
// it stands upright, so things fall down as usual.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace swarmfire {

class EasterEggCubo : public engine::Component {
 public:
  engine::Vec2 gravidadeBackUp;  // the gravity found on creation

  /// Puts the gravity found on creation back; also done when the component is disabled, so
  /// no other scene inherits a tilted gravity.
  void VoltarGravidadeNormal();
  /// The tilt in units of standard gravity, x right and y up.
  static engine::Vec2 Inclinacao();

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace swarmfire
