#pragma once
// The coin pack buttons: each starts its pack's purchase through the one purchase manager.
#include "engine/core/Component.h"

namespace swarmfire {

class ComprarMoedasLoja : public engine::Component {
 public:
  void Clique500();
  void Clique1000();
  void Clique3000();
};

}  // namespace swarmfire
