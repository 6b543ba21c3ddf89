/*
 * Fills the panel from the spawner's timer and the matouBoss flag each time it is enabled. Awake
 * has to come first, since it finds the spawner and the language that CarregarScore reads. Only a
 * win under an ordinary name goes on to the record, the coins and the leaderboard; a cheat name or
 * a loss just shows the time.
 */
#include "game/modes/GameOverBossMode.h"

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/modes/BossModeSpawner.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"
#include "game/shared/RegrasSalvas.h"

namespace swarmfire {

void GameOverBossMode::Awake() {
  lingua = engine::System::Language();
  bossSpawn = engine::FindObjectOfType<BossModeSpawner>();
}

void GameOverBossMode::OnEnable() { CarregarScore(); }

int GameOverBossMode::QtdMoedasGanhas(float t) {
  // Bounds are inclusive and tested in rising order: 10 s pays 250, 10.1 s pays 200.
  if (t <= 10) return 250;
  if (t <= 15) return 200;
  if (t <= 30) return 150;
  if (t <= 60) return 100;
  return 50;
}

std::string GameOverBossMode::DarUmTempoBonito(float t) { return engine::FormatMinutesSeconds(t); }

void GameOverBossMode::MostrarTempo(float t, engine::Color cor) {
  if (!txtTempoJogo) return;
  txtTempoJogo->SetText(DarUmTempoBonito(t));
  txtTempoJogo->color = cor;
}

void GameOverBossMode::CarregarScore() {
  const float t = bossSpawn ? bossSpawn->timer : 0;
  const bool pt = lingua == "Portuguese";
  const bool cheat = NomesCheat::NomeSalvoEhCheat();
  if (txtCheat) txtCheat->SetActive(cheat);
  if (BossModeSpawner::matouBoss) {
    if (txtMsgGameOver) txtMsgGameOver->SetText(pt ? "Você derrotou o boss em:" : "You've defeated the boss in:");
    if (cheat) {
      MostrarTempo(t, corNormal);
      return;
    }
    MostrarTempo(t, RegrasSalvas::GuardarSeMenorOuZero(Chaves::tempoBoss, t) ? corRecorde : corNormal);
    const int moedas = QtdMoedasGanhas(t);
    // The count-up only drives the label; the whole amount is added on the next line, whether or
    // not the animation finishes.
    StartRoutine(PreencherMoedas(txtMoedas, moedas));
    RegrasSalvas::Somar(Chaves::Moedas, moedas);
    // Read after the record call above, so a new best is what gets sent. Seconds become whole
    // milliseconds: 12.5 s is sent as 12500.
    const float melhor = Chaves::tempoBoss.Ler() * 1000.0f;
    PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_best_boss_defeat_time,
                                    static_cast<int32_t>(engine::RoundHalfEven(melhor)));
  } else {
    if (txtMsgGameOver) {
      txtMsgGameOver->SetText(pt ? "Você morreu para o boss em:" : "You've been defeated by boss in:");
      txtMsgGameOver->color = corMorte;
    }
    MostrarTempo(t, corNormal);
  }
}

engine::Routine GameOverBossMode::PreencherMoedas(engine::Label* label, int n) {
  // Both ends are included, so 250 coins take 251 steps, about 6.3 s.
  for (int i = 0; i <= n; ++i) {
    if (label) label->SetText(fmt::format("{} ZOvuri", i));
    co_await engine::Wait(0.025f);
  }
}

}  // namespace swarmfire
