#pragma once
// Lights the shop tab that was tapped and dims the others; showing the tab's page is the
// button's other action.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class UiImage;
}

namespace swarmfire {

class MudancaCorBotoesAba : public engine::Component {
 public:
  engine::UiImage* EsteBotao = nullptr;
  std::vector<engine::UiImage*> OutrosBotoes;
  engine::Color corSelecionado, corNaoSelecionado;

  void CliqueBotao();
};

}  // namespace swarmfire
