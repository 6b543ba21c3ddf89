#pragma once
// A link button to one fixed page.
#include <string>

#include "engine/core/Component.h"
#include "game/frontend/ShareSettings.h"

namespace swarmfire {

class IrParaSite : public engine::Component {
 public:
  std::string URL = ShareSettings::kWebsite;

  void GoToSite();
};

}  // namespace swarmfire
