#pragma once
// Pauses a single-player run the ways a desktop player expects besides the pause button: the
// back key (Escape, pad B), the pad's Start (which also resumes) and the window losing focus.
// The run then waits on the pause panel until the player resumes; a run that is over does not
// pause.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class PlayerControl;

class RunPause : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaPause;
  engine::Ref<PlayerControl> player;

  /// Stops firing, shows the pause panel and stops time (not once the run is over).
  void Pausar();
  /// Hides the pause panel and lets time run again.
  void Continuar();
  bool paused() const;

  void Update() override;
};

}  // namespace swarmfire
