#pragma once
// The hidden entrance to the mini game: the fifth tap on the menu's logo since the logo was
// shown loads "EasterEgg".
#include "engine/core/Component.h"

namespace swarmfire {

class AcessoAoEasterEgg : public engine::Component {
 public:
  int vezesClick = 0;

  /// Bound to the logo.
  void CliqueLogo();

  void OnEnable() override;
};

}  // namespace swarmfire
