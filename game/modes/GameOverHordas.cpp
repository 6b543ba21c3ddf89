/*
 * Reads the wave and kill counters on enable, shows them, then stores the results. The labels and
 * the coin count-up come before the cheat check, so that its early return skips only the storing.
 * Both counters are statics, which spares the panel any reference to the spawner or the ship.
 */
#include "game/modes/GameOverHordas.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"
#include "game/shared/RegrasSalvas.h"

namespace swarmfire {

void GameOverHordas::OnEnable() {
  lingua = engine::System::Language();
  const std::string kills = std::to_string(HordasStats::qtdKills);
  if (txtEliminations)
    txtEliminations->SetText((lingua == "Portuguese" ? "Eliminou: " : "Eliminated: ") + kills + " viruses!");
  // HordaAtual rises as a wave begins, so the wave in which the run ended is paid too: ending in
  // wave 7 gives 70 coins.
  qtdMoedas = HordaSpawner::HordaAtual * 10;
  StartRoutine(PreencherMoedas(txtZOVURI, qtdMoedas));
  if (txtWaveReached) txtWaveReached->SetText(std::to_string(HordaSpawner::HordaAtual));
  if (NomesCheat::NomeSalvoEhCheat()) {
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd);
    if (txtCheat) txtCheat->SetActive(true);
    return;
  }
  RegrasSalvas::GuardarSeMaior(Chaves::wave, HordaSpawner::HordaAtual);
  RegrasSalvas::Somar(Chaves::Moedas, qtdMoedas);
  // Read back after the save above, so the leaderboard gets the best wave on record, which may not
  // be this run's.
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_waves_leaderboard, Chaves::wave.Ler());
  RegrasSalvas::Somar(Chaves::qtdKills, HordasStats::qtdKills);
}

engine::Routine GameOverHordas::PreencherMoedas(engine::Label* label, int n) {
  for (int i = 0; i <= n; ++i) {
    if (label) label->SetText(std::to_string(i) + " ZOvuri");
    co_await engine::Wait(0.05f);
  }
}

}  // namespace swarmfire
