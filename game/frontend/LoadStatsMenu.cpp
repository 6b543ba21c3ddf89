/*
 * Fills the statistics labels from saved keys and sends the saved records to the platform again.
 * The language is read on waking, before the first enable builds the texts, because the bilingual
 * lines are chosen by it. Reporting runs from start, while the texts are rebuilt at each enable
 * and the coin label at each fixed step.
 */
#include "game/frontend/LoadStatsMenu.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "game/frontend/ConquistasDeRecorde.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

// Labels are optional: a null one is skipped, so a panel may leave some of them unassigned.
void Escrever(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void LoadStatsMenu::Awake() { lingua = engine::System::Language(); }

void LoadStatsMenu::OnEnable() { CarregarTextos(); }

void LoadStatsMenu::Start() { ReenviarRecordes(); }

// The balance can change while the panel stays open, so this label is rewritten here and not in
// CarregarTextos.
void LoadStatsMenu::FixedUpdate() { Escrever(txtMoedas, ": " + engine::FormatGrouped(int64_t{Chaves::Moedas.Ler()})); }

std::string LoadStatsMenu::DarUmTempoBonito(float timer) { return engine::FormatMinutesSeconds(timer); }

void LoadStatsMenu::ReenviarRecordes() {
  const std::int32_t combo = Chaves::maiorcombo.Ler();
  const std::int32_t bosses = Chaves::bosscount.Ler();
  const std::int32_t arena = Chaves::ArenaKills.Ler();
  // A total of zero is not sent, so an empty record posts no score.
  if (combo > 0) PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_combo_leaderboard, combo);
  if (bosses > 0) PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_boss_eliminations, bosses);
  if (arena > 0) PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_total_arena_multiplayer_kills, arena);

  ConquistasDeRecorde::Pontos(Chaves::Recorde.Ler());  // the extreme record earns none of these
  ConquistasDeRecorde::Kills(Chaves::qtdKills.Ler());

  // The thresholds overlap on purpose of their conditions: a combo of 9000 unlocks both combo
  // achievements and 1500 only the first; 10 bosses earn the first-boss and ten-boss ones, and 100
  // earn all three.
  if (combo >= 1500) PlayGamesScript::LiberarConquista(GPGSIds::achievement_god_combo);
  if (combo > 8999) PlayGamesScript::LiberarConquista(GPGSIds::achievement_its_over_9000);
  if (bosses > 9) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_10_bosses);
  if (bosses >= 100) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_100_bosses);
  if (bosses > 0) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_a_boss_virus);

  // The saved seconds go out as whole milliseconds, so 125.7 is sent as 125700. Testing for the
  // key keeps a save with no boss defeat from posting a time.
  if (Chaves::tempoBoss.Existe())
    PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_best_boss_defeat_time,
                                    engine::RoundHalfEven(static_cast<double>(Chaves::tempoBoss.Ler()) * 1000));
}

void LoadStatsMenu::CarregarTextos() {
  const bool pt = lingua == "Portuguese";
  const auto agrupado = [](const Chaves::Int& chave) { return engine::FormatGrouped(int64_t{chave.Ler()}); };
  Escrever(txtRecorde, (pt ? "Melhor Classic: " : "Best Classic: ") + agrupado(Chaves::Recorde));
  Escrever(txtRecExtreme, (pt ? "Melhor Extreme: " : "Best Extreme: ") + agrupado(Chaves::recExtreme));
  Escrever(txtKills, (pt ? "Eliminou: " : "Eliminated: ") + agrupado(Chaves::qtdKills) + " viruses");
  Escrever(txtBosses, (pt ? "Eliminou: " : "Eliminated: ") + agrupado(Chaves::bosscount) + " Bosses");
  Escrever(txtCombo, (pt ? "Maior combo: " : "Highest combo: ") + agrupado(Chaves::maiorcombo));
  Escrever(txtHorda, (pt ? "Maior horda: " : "Biggest wave: ") + std::to_string(Chaves::wave.Ler()));
  Escrever(txtTotalArenaKills, "Arena Elims: " + std::to_string(Chaves::ArenaKills.Ler()));
  // The key's existence is tested, not its value, so a missing record gets its own sentence
  // instead of a formatted time.
  if (Chaves::tempoBoss.Existe())
    Escrever(txtTempoBoss, (pt ? "Eliminou boss em: " : "Eliminated boss in: ") + DarUmTempoBonito(Chaves::tempoBoss.Ler()));
  else
    Escrever(txtTempoBoss, pt ? "Sem tempo de eliminação de boss!" : "No time of boss defeat!");
  if (Chaves::recordeOnlineHorda.Existe())
    Escrever(txtOnlineWave, (pt ? "Melhor tempo no multiplayer: " : "Best time Survived in multiplayer: ") +
                                DarUmTempoBonito(Chaves::recordeOnlineHorda.Ler()));
  else
    Escrever(txtOnlineWave, pt ? "Sem tempo de multiplayer!" : "No register of multiplayer time!");
}

}  // namespace swarmfire
