/*
 * Tab colours are set anew at each tap, with no selected tab remembered.
 */
#include "game/frontend/MudancaCorBotoesAba.h"

#include "engine/ui/UiImage.h"

namespace swarmfire {

void MudancaCorBotoesAba::CliqueBotao() {
  if (EsteBotao) EsteBotao->color = corSelecionado;
  for (engine::UiImage* outro : OutrosBotoes)
    if (outro) outro->color = corNaoSelecionado;
}

}  // namespace swarmfire
