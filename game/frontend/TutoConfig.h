#pragma once
// The control-layout help, shown until the player has pressed its OK once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class TutoConfig : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaTuto;

  /// Remembers the help as seen; the button itself hides the panel.
  void ApertouOk();

  void Start() override;
};

}  // namespace swarmfire
