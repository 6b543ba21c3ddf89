#pragma once
// The force shield on the ship: shown by a shield pickup, it runs for twice its animation's
// length on a bar and hides itself when the time is up. While it runs touches do no harm.
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

namespace swarmfire {

class DesativadorShield : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  /// Length of one shield in seconds.
  static float timerOficial;
  /// Seconds left of the running shield.
  static float timer;
  static bool isShield;
  engine::Slider* slTimer = nullptr;
  /// The full-bar value.
  float timerSlider = 0;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  static void RegisterStatics();

 private:
  void MostrarBarra(bool shown);
};

}  // namespace swarmfire
