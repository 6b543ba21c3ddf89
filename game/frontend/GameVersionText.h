#pragma once
// The version label: "Versão 1.2.3" on a Portuguese device, "Version 1.2.3" on any other, with
// the version the program was built as.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace swarmfire {

class GameVersionText : public engine::Component {
 public:
  engine::Label* txt = nullptr;  // its own label when not set
  std::string lingua;

  void Awake() override;
};

}  // namespace swarmfire
