#pragma once
// The menu's online button.
#include "engine/core/Component.h"

namespace swarmfire {

class CarregarTelaOnline : public engine::Component {
 public:
  void CliqueJogarOnline();
};

}  // namespace swarmfire
