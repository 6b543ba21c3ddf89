#pragma once
// A perk item of the shop: one charge per tap, any number of times; labels refreshed every frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Label;
}

namespace swarmfire {

class PerkBuyer : public engine::Component {
 public:
  engine::Label* txtQtdPerk = nullptr;
  engine::Label* txtPreco = nullptr;
  std::string nomePerk = "Granada";  // the key is "perk" + nomePerk
  int PrecoPerk = 1500;
  engine::Color corTemDinheiro{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  engine::Color corNaoTemDinheiro{1, 0, 0, 1};

  void LateUpdate() override { CarregarUI(); }
  void CarregarUI();
  void CliqueComprar();
};

}  // namespace swarmfire
