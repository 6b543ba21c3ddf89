#pragma once
// A link button to the game's store page: the iOS one on an iPhone, the Android one elsewhere.
#include <string>

#include "engine/core/Component.h"
#include "game/frontend/ShareSettings.h"

namespace swarmfire {

class AbridorLinkCrossPlataform : public engine::Component {
 public:
  std::string LinkAndroid = ShareSettings::kStoreAndroid;
  std::string LinkIOS = ShareSettings::kStoreIos;

  void CliqueBotao();
};

}  // namespace swarmfire
