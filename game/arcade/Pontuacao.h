#pragma once
// The run's score: points, multiplier, streak and combo window, their labels, and the
// longest-streak record.
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Slider;
struct AudioClip;
}  // namespace engine

namespace swarmfire {

class SoundManager;

class Pontuacao : public engine::Component {
 public:
  static float pontuacaoTotal;
  static float multiplicador;
  static float coolDownBonus;
  static int qtdKills;

  std::shared_ptr<engine::AudioClip> somCombo;
  engine::Label* txtMult = nullptr;
  engine::Label* txtKillStreak = nullptr;
  engine::Label* txtComboName = nullptr;
  engine::Slider* slTempoCombo = nullptr;
  bool isCheating = false;
  float refTimer = 0;
  engine::Label* txtPontos = nullptr;
  engine::Ref<SoundManager> emissor;
  std::string lingua;

  /// Counts one kill in the streak and the lifetime total; shows combo names. The saved total
  /// and record are written by GravarKills, at the latest at the end of the frame.
  void DarKill();
  /// Writes the kills and the streak record counted since the last write to saved data.
  void GravarKills();
  void AtivarComboName(const std::string& nomeCombo);
  /// "Pontos: 1.234.567" in Portuguese, "Points: 1.234.567" otherwise (score rounded half to even).
  static std::string TextoPontos(const std::string& lingua, float pontos);

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override { GravarKills(); }
  void OnDisable() override { GravarKills(); }
  static void RegisterStatics();

 private:
  static float _previousUpdatedScore;
  // A bomb scores a hundred kills in one step: one write per frame instead of one per kill.
  int killsPorGravar_ = 0;
  int comboPorGravar_ = 0;  // a streak above the stored record, not yet written
  int recordeLido_ = -1;    // the stored record, read once between writes (only they change it)
  // What the multiplier and streak labels show: formatting every physics step was a cost of its own.
  float multShown_ = std::numeric_limits<float>::quiet_NaN();
  int killsShown_ = -1;
};

}  // namespace swarmfire
