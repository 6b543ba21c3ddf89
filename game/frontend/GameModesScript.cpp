/*
 * Keeps the chosen mode in storage and derives the visible play button from it, both on a click
 * and each time the selector is enabled.
 */
#include "game/frontend/GameModesScript.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void GameModesScript::CliqueBotaoModo(int id) {
  // Stored first, because MostrarBotao reads the mode back from storage.
  Chaves::gameMode.Gravar(id);
  MostrarBotao();
}

void GameModesScript::MostrarBotao() {
  // The position in this array is the mode id: a stored 2 shows btnPlayBossMode. Buttons that are
  // not set are skipped.
  const std::array<engine::Ref<engine::GameObject>*, 5> botoes = {&btnPlayClassic, &btnPlayExtreme, &btnPlayBossMode,
                                                                  &btnPlayHorda, &btnOnline};
  const int modo = Chaves::gameMode.Ler();
  if (modo < 0 || modo >= static_cast<int>(botoes.size())) return;
  for (size_t i = 0; i < botoes.size(); ++i)
    if (*botoes[i]) (*botoes[i])->SetActive(static_cast<int>(i) == modo);
}

void GameModesScript::OnEnable() { MostrarBotao(); }

}  // namespace swarmfire
