/*
 * Keeps the score, multiplier, streak and combo window in statics that outlive the component,
 * which Start resets for each run. Kills come in through DarKill, which counts them in memory,
 * raises the pending record and announces named streaks; GravarKills later moves the pending
 * numbers to saved data, from LateUpdate or OnDisable. FixedUpdate refreshes the labels and drains
 * the combo window, and once that falls below zero the multiplier and streak start over.
 */
#include "game/arcade/Pontuacao.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/NomesCheat.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

float Pontuacao::pontuacaoTotal = 0;
float Pontuacao::multiplicador = 1;
float Pontuacao::coolDownBonus = 0;
int Pontuacao::qtdKills = 0;
float Pontuacao::_previousUpdatedScore = 0;

namespace {
struct ComboName {
  int streak;
  const char* name;
  std::string_view achievement;  // empty: none
};
// The streaks celebrated with a name; two of them also unlock achievements.
constexpr ComboName kComboNames[] = {
    {100, "Super Combo", {}},
    {200, "Duper Combo", {}},
    {300, "Mega Combo", {}},
    {400, "Master Combo", {}},
    {500, "Ultra Combo", {}},
    {600, "Blaster Combo", {}},
    {700, "Ninja Combo", {}},
    {800, "Samurai Combo", {}},
    {900, "Huge Combo", {}},
    {1000, "Brutal Combo", {}},
    {1500, "OMG COMBO", GPGSIds::achievement_god_combo},
    {2000, "HOLY SH#T COMBO", {}},
    {2500, "ULTRA MASTER COMBO", {}},
    {3000, "MEGA MASTER COMBO", {}},
    {3500, "MANO DU CEU COMBO", {}},
    {4000, "WORLD COMBO", {}},
    {4500, "INSANE COMBO", {}},
    {5000, "ULTRA INSANE COMBO", {}},
    {5500, "DARTH VADER COMBO", {}},
    {6000, "HULK COMBO", {}},
    {9000, "OVER 9000! COMBO", GPGSIds::achievement_its_over_9000},
};
static_assert(std::ranges::is_sorted(kComboNames, {}, &ComboName::streak), "DarKill stops at the first longer streak");

void SetActive(engine::Label* label, bool active) {
  if (label) label->gameObject().SetActive(active);
}
}  // namespace

std::string Pontuacao::TextoPontos(const std::string& lingua, float pontos) {
  return fmt::format("{}{}", lingua == "Portuguese" ? "Pontos: " : "Points: ", engine::FormatGrouped(pontos));
}

void Pontuacao::Start() {
  lingua = engine::System::Language();
  emissor = engine::FindObjectOfType<SoundManager>();
  txtPontos = GetComponent<engine::Label>();
  pontuacaoTotal = 0;
  multiplicador = 1;
  coolDownBonus = 0;
  qtdKills = 0;
  _previousUpdatedScore = 0;
  // Seconds that fill the combo slider completely: a stored value of 4 gives 4 * 0.5 + 2 = 4, and
  // a stored 0 still leaves 2.
  refTimer = static_cast<float>(Chaves::combo.Ler()) * 0.5f + 2;
  // Every cheat name but the first ("KLIFT") keeps the streak record untouched.
  isCheating = NomesCheat::IndiceDoNomeSalvo() > 0;
}

void Pontuacao::DarKill() {
  ++killsPorGravar_;
  ++qtdKills;
  if (!isActiveAndEnabled()) GravarKills();  // no frame end of its own to wait for
  if (qtdKills <= 10) return;
  // Minus one marks the record as not read yet, so a burst of kills reads it from saved data once
  // until GravarKills clears the cache.
  if (recordeLido_ < 0) recordeLido_ = Chaves::maiorcombo.Ler();
  // Compares with the larger of the pending and stored records, so the pending one only rises:
  // with 40 stored, kill 41 makes it 41 and kill 42 makes it 42.
  if (std::max(comboPorGravar_, recordeLido_) < qtdKills && !isCheating) {
    comboPorGravar_ = qtdKills;
    // The write at the top of the method ran before this record was set, so an inactive component
    // has to write again.
    if (!isActiveAndEnabled()) GravarKills();
  }
  for (const ComboName& combo : kComboNames) {
    if (combo.streak > qtdKills) break;  // the table runs in rising streaks
    // The streak grows by one per call, so an exact match shows each name once on the way up
    // instead of at every kill past the threshold.
    if (combo.streak != qtdKills) continue;
    AtivarComboName(combo.name);
    if (!combo.achievement.empty()) PlayGamesScript::LiberarConquista(combo.achievement);
  }
}

void Pontuacao::GravarKills() {
  // Adds to the stored total instead of replacing it. LateUpdate comes here every frame, so the
  // check avoids a write when no kill is pending.
  if (killsPorGravar_ > 0) Chaves::qtdKills.Gravar(Chaves::qtdKills.Ler() + killsPorGravar_);
  if (comboPorGravar_ > Chaves::maiorcombo.Ler()) Chaves::maiorcombo.Gravar(comboPorGravar_);
  killsPorGravar_ = comboPorGravar_ = 0;
  recordeLido_ = -1;
}

void Pontuacao::AtivarComboName(const std::string& nomeCombo) {
  if (emissor) emissor->PlaySound(somCombo, 0.6f);
  if (txtComboName) {
    txtComboName->SetText(nomeCombo);
    SetActive(txtComboName, true);
  }
}

void Pontuacao::FixedUpdate() {
  // Redraws only when the score has passed the highest value drawn so far, so the text is not
  // rebuilt on steps without new points.
  if (pontuacaoTotal > _previousUpdatedScore) {
    _previousUpdatedScore = pontuacaoTotal;
    if (txtPontos) txtPontos->SetText(TextoPontos(lingua, pontuacaoTotal));
  }
  // multShown_ starts as NaN, which is unequal to everything, so the first step with a label
  // writes it even at x1.
  if (txtMult && multiplicador != multShown_) {
    multShown_ = multiplicador;
    txtMult->SetText(fmt::format("x{}", engine::FormatTwoDecimals(multiplicador, engine::System::DecimalSeparator())));
  }
  coolDownBonus -= engine::Time::fixedDeltaTime();
  // Share of the window left: 3 seconds of a 4 second refTimer gives 0.75. The check keeps a zero
  // refTimer from dividing.
  if (slTempoCombo) slTempoCombo->SetValue(refTimer > 0 ? coolDownBonus / refTimer : 0);
  // The window keeps falling below zero until it is refilled, so this reset repeats on each step
  // and keeps both combo labels hidden.
  if (coolDownBonus < 0) {
    multiplicador = 1;
    qtdKills = 0;
    SetActive(txtKillStreak, false);
    SetActive(txtComboName, false);
    return;
  }
  if (txtKillStreak) {
    if (qtdKills != killsShown_) {
      killsShown_ = qtdKills;
      txtKillStreak->SetText(fmt::format("{} Combo!", engine::FormatGrouped(static_cast<int64_t>(qtdKills))));
    }
    // Eleven is also the first streak that gets past the early return in DarKill, so the label
    // appears from the same count that can set a record.
    if (qtdKills >= 11) SetActive(txtKillStreak, true);
  }
}

void Pontuacao::RegisterStatics() {
  engine::RunState::Add("Pontuacao.pontuacaoTotal", &pontuacaoTotal);
  engine::RunState::Add("Pontuacao.multiplicador", &multiplicador);
  engine::RunState::Add("Pontuacao.coolDownBonus", &coolDownBonus);
  engine::RunState::Add("Pontuacao.qtdKills", &qtdKills);
}

}  // namespace swarmfire
