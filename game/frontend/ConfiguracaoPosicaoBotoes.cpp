/*
 * Moves and scales one on-screen copy through layout_, whether the input is a drag, the arrow keys
 * or the size slider. Awake records the designed position, and OnEnable goes back to it before
 * laying the stored values over it. Changes stay on the copy until SalvarConfig writes them under
 * the control's name.
 */
#include "game/frontend/ConfiguracaoPosicaoBotoes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void ConfiguracaoPosicaoBotoes::Awake() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  layout_ = LayoutControle(*rect);
  PosicaoOriginal = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
}

void ConfiguracaoPosicaoBotoes::OnEnable() {
  // From the design first, so a change left unsaved does not linger where nothing is stored.
  ResetarPosicao();
  // The scale is read back from the slider instead of taken from the stored number, so the copy
  // and the slider agree.
  if (const auto tam = layout_.Carregar(objetoSendoMovido); tam && slTamanho) {
    slTamanho->SetValueWithoutNotify(*tam);
    layout_.Escalar(slTamanho->value());
  }
}

// Hiding the copy puts it down, so it does not come back still picked up and tinted.
void ConfiguracaoPosicaoBotoes::OnDisable() { Soltar(); }

void ConfiguracaoPosicaoBotoes::OnSubmit() {
  pego_ = !pego_;
  normalColor = pego_ ? engine::Color(0.6f, 1, 0.7f) : engine::Color::White();
}

bool ConfiguracaoPosicaoBotoes::OnNavigateKey(engine::Vec2 direction) {
  if (!pego_) return false;  // the focus moves on
  // Each key press is a step of 20: from x = 100, a press with direction (1, 0) gives x = 120.
  layout_.Posicionar(layout_.Posicao() + direction * 20);
  return true;
}

void ConfiguracaoPosicaoBotoes::Soltar() {
  pego_ = false;
  normalColor = engine::Color::White();
}

void ConfiguracaoPosicaoBotoes::OnBeginDrag(const engine::PointerInfo& p) {
  // From where the press began, so the copy stays under the same spot of the finger.
  const engine::Vec2 centro = GetComponent<engine::RectTransform>()->rect().center();
  // Offset from the press to the centre: a centre at (300, 200) pressed at (310, 190) gives (-10,
  // 10).
  offX = centro.x - p.pressPosition.x;
  offY = centro.y - p.pressPosition.y;
}

void ConfiguracaoPosicaoBotoes::OnDrag(const engine::PointerInfo& p) {
  const engine::Vec2 centro = GetComponent<engine::RectTransform>()->rect().center();
  // Adds the gap between the wanted and the present centre. With that offset, a pointer at (350,
  // 190) wants the centre at (340, 200), so the copy moves by (40, 0). Measuring the centre afresh
  // on each event keeps errors from adding up.
  layout_.Posicionar(layout_.Posicao() + (engine::Vec2{p.position.x + offX, p.position.y + offY} - centro));
}

void ConfiguracaoPosicaoBotoes::AlterandoTamanho() {
  if (slTamanho) layout_.Escalar(slTamanho->value());
}

void ConfiguracaoPosicaoBotoes::SalvarConfig() {
  const engine::Vec2 p = layout_.Posicao();
  Chaves::PosicaoX(objetoSendoMovido).Gravar(p.x);
  Chaves::PosicaoY(objetoSendoMovido).Gravar(p.y);
  // Without a slider the size is stored as 1, the same scale ResetarPosicao applies.
  Chaves::Tam(objetoSendoMovido).Gravar(slTamanho ? slTamanho->value() : 1.0f);
}

// Changes only the copy and the slider; the reset reaches the stored keys when SalvarConfig runs.
void ConfiguracaoPosicaoBotoes::ResetarPosicao() {
  layout_.Posicionar({PosicaoOriginal.x, PosicaoOriginal.y});
  layout_.Escalar(1);
  if (slTamanho) slTamanho->SetValueWithoutNotify(1);
}

}  // namespace swarmfire
