/*
 * Settles a finished run each time the panel is enabled. OnEnable first has the pending kills
 * saved, because the leaderboards and achievements read them from saved data. CarregarHighScore
 * then shows the score, pays the coins and reports the record, and the achievement checks follow.
 * A saved cheat name skips the record and leaderboards but still earns the coins.
 */
#include "game/arcade/GameOverScript.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/arcade/Pontuacao.h"
#include "game/frontend/ConquistasDeRecorde.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"
#include "game/shared/RegrasSalvas.h"

namespace swarmfire {

void GameOverScript::Awake() { lingua = engine::System::Language(); }

void GameOverScript::OnEnable() {
  if (auto* pontos = engine::FindObjectOfType<Pontuacao>()) pontos->GravarKills();  // this frame's kills too
  if (txtCheat) txtCheat->SetActive(false);
  CarregarHighScore();
  VerificarConquistas();
}

int GameOverScript::PontosArredondados() const { return engine::RoundToInt(Pontuacao::pontuacaoTotal); }

void GameOverScript::CarregarDadosTexto() {
  if (txtPontos) txtPontos->SetText(Pontuacao::TextoPontos(lingua, Pontuacao::pontuacaoTotal));
}

void GameOverScript::CarregarHighScore() {
  CarregarDadosTexto();
  CalcularMoedas();
  if (NomesCheat::NomeSalvoEhCheat()) {
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd);
    if (txtCheat) txtCheat->SetActive(true);
    return;
  }
  const ChaveSalva<int32_t> record(modoJogo);
  if (RegrasSalvas::GuardarSeMaior(record, PontosArredondados()) && txtPontos) txtPontos->color = corRecorde;
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_combo_leaderboard, Chaves::maiorcombo.Ler());
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_most_eliminations_of_viruses, Chaves::qtdKills.Ler());
  // Only the leaderboard of the mode this panel is set up for gets a score, and it gets the saved
  // record, not this run's points.
  if (modoJogo == Chaves::Recorde.nome()) {
    PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_virus_score_leaderboard, Chaves::Recorde.Ler());
  } else if (modoJogo == Chaves::recExtreme.nome()) {
    PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_extreme_highscore, Chaves::recExtreme.Ler());
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_played_extreme_mode);
  }
}

// 345 000 points make 34.5, which rounds half to even and pays 34. 12 600 000 points make x =
// 1260, past the limit, so b = 13 and the reward is 2300.
int GameOverScript::MoedasPorPontos(float pontos) {
  int64_t x = engine::RoundHalfEven(pontos / 10000.0f);
  if (x <= 1000) return static_cast<int>(x);
  int64_t b = engine::RoundHalfEven(pontos / 1000000.0f);
  spdlog::debug("Bonus moedas :{}", b);
  return static_cast<int>(1000 + 100 * b);
}

void GameOverScript::CalcularMoedas() {
  int reward = MoedasPorPontos(Pontuacao::pontuacaoTotal);
  // The count on the panel is display only; the full reward is saved right after it starts,
  // without waiting for it to finish.
  StartRoutine(PreencherMoedas(txtMoedasGanhas, reward));
  RegrasSalvas::Somar(Chaves::Moedas, reward);
}

// Counts from 0 to the amount inclusive, so a reward of 200 takes about 5 s.
engine::Routine GameOverScript::PreencherMoedas(engine::Label* text, int amount) {
  for (int n = 0; n <= amount; ++n) {
    if (text) text->SetText(fmt::format(": {} ZOvuri", engine::FormatGrouped(static_cast<int64_t>(n))));
    co_await engine::Wait(0.025f);
  }
}

void GameOverScript::VerificarConquistas() {
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_this_is_only_the_first_one);
  ConquistasDeRecorde::Pontos(PontosArredondados());
  ConquistasDeRecorde::Kills(Chaves::qtdKills.Ler());
}

}  // namespace swarmfire
