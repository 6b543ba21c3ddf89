#pragma once
// The horde tutorial, shown (with the game paused) until it has been closed once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace swarmfire {

class ScriptTutoHorda : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaTuto;

  /// The close button: hides the panel, unpauses and remembers it was seen.
  void ViuTuto();

  void Start() override;
};

}  // namespace swarmfire
