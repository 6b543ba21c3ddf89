#pragma once
// The run-end panel: final score, coins counted up, the mode's record and the reports to the
// game services, all done once each time the panel is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Label;
}

namespace swarmfire {

class GameOverScript : public engine::Component {
 public:
  engine::Label* txtPontos = nullptr;
  engine::Label* txtMoedasGanhas = nullptr;
  engine::Color corRecorde = engine::Color::Hex(0xffd23a);
  /// The saved-data key of this mode's record: "Recorde" (classic) or "recExtreme" (extreme).
  std::string modoJogo = "Recorde";
  engine::Ref<engine::GameObject> txtCheat;
  std::string lingua;

  void CarregarHighScore();
  void CarregarDadosTexto();
  /// Stores the run's coin reward at once and starts counting it up on the panel.
  void CalcularMoedas();
  void VerificarConquistas();
  /// Coins for a final score: one per 10 000 points up to 1000, then 1000 + 100 per million.
  static int MoedasPorPontos(float pontos);
  engine::Routine PreencherMoedas(engine::Label* text, int amount);

  void Awake() override;
  void OnEnable() override;

 private:
  int PontosArredondados() const;
};

}  // namespace swarmfire
