#pragma once
// The menu's two buttons that open the platform's achievement and leaderboard screens.
#include "engine/core/Component.h"

namespace swarmfire {

class ShowPlayStuff : public engine::Component {
 public:
  void MostrarConquistas();
  void MostrarLeaderBoards();
};

}  // namespace swarmfire
