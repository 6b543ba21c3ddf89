#pragma once
// The shop's coin balance, refreshed every frame.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace swarmfire {

class CarregarMoedasLoja : public engine::Component {
 public:
  engine::Label* txtMoedas = nullptr;
  std::string lingua;  // the label reads the same in both languages

  void Start() override;
  void Update() override;
};

}  // namespace swarmfire
