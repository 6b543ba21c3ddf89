/*
 * Compares a total with fixed limits and asks PlayGamesScript to unlock every achievement whose
 * limit it exceeds. No record is kept of earlier unlocks, so a repeated call with the same total
 * asks again.
 */
#include "game/frontend/ConquistasDeRecorde.h"

#include <string_view>

#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"

namespace swarmfire::ConquistasDeRecorde {

void Pontos(std::int64_t pontos) {
  struct Limite {
    std::int64_t pontos;
    std::string_view conquista;
  };
  // The limits are tested independently: 6000000 points unlocks the first three, while exactly
  // 500000 unlocks none because the comparison is strict.
  for (Limite l : {Limite{500000, GPGSIds::achievement_half_a_million}, {1000000, GPGSIds::achievement_1_million},
                   {5000000, GPGSIds::achievement_5_million}, {10000000, GPGSIds::achievement_10_million},
                   {15000000, GPGSIds::achievement_15_million}, {20000000, GPGSIds::achievement_20_million}})
    if (pontos > l.pontos) PlayGamesScript::LiberarConquista(l.conquista);
}

void Kills(std::int64_t kills) {
  if (kills > 10000) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_10k);
  if (kills > 1000000) PlayGamesScript::LiberarConquista(GPGSIds::achievement_no_more_diseases);
}

}  // namespace swarmfire::ConquistasDeRecorde
