#pragma once
// Pauses and resumes the game by its time scale.
#include "engine/core/Component.h"

namespace swarmfire {

class PauseScript : public engine::Component {
 public:
  /// Stops everything driven by frame or physics time.
  static void PausarJogo();
  static void DespausarJogo();
};

}  // namespace swarmfire
