#pragma once
// The "coming soon" notice of a play button whose mode is not in this build yet.
#include "engine/core/Component.h"

namespace swarmfire {

class AvisoEmBreve : public engine::Component {
 public:
  float tempoVisivel = 2;

  /// Shows the notice for `tempoVisivel` seconds; a new call starts the time again.
  void Mostrar();

 private:
  engine::Routine Esconder();
  engine::RoutineId esconder_ = 0;
};

}  // namespace swarmfire
