/*
 * Records a control's designed geometry once, then resizes and places it from that record. Loading
 * applies the saved scale first and the saved position second, and a part with no usable stored
 * value is left as it is.
 */
#include "game/frontend/LayoutControle.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

LayoutControle::LayoutControle(engine::RectTransform& raiz) { Tomar(raiz); }

// A parent is recorded before its children, which puts the control itself at index 0, where the
// position methods expect it. A child without a rectangle is skipped together with all below it.
void LayoutControle::Tomar(engine::RectTransform& rect) {
  engine::Label* label = rect.GetComponent<engine::Label>();
  partes_.push_back({&rect, rect.sizeDelta, rect.anchoredPosition, label, label ? label->fontSize : 0});
  for (engine::Transform* child : rect.transform().children())
    if (auto* r = child->gameObject().GetComponent<engine::RectTransform>()) Tomar(*r);
}

// Factors do not compound: a designed width of 100 becomes 150 at 1.5, and a later 0.8 gives 80,
// not 120.
void LayoutControle::Escalar(float v) {
  for (size_t i = 0; i < partes_.size(); ++i) {
    const Parte& p = partes_[i];
    if (!p.rect) continue;
    p.rect->sizeDelta = p.tamanho * v;
    if (i > 0) p.rect->anchoredPosition = p.posicao * v;  // the control's own place is its layout
    if (p.label) p.label->fontSize = p.fonte * v;
  }
}

engine::Vec2 LayoutControle::Posicao() const {
  return !partes_.empty() && partes_[0].rect ? partes_[0].rect->anchoredPosition : engine::Vec2{};
}

void LayoutControle::Posicionar(engine::Vec2 posicao) {
  if (partes_.empty() || !partes_[0].rect) return;
  engine::RectTransform& r = *partes_[0].rect;
  const engine::UiRect pai = r.parentRect();
  // Limits are measured from the anchor: in a parent 800 wide, an anchor at 1 allows x from -800
  // to 0, and an anchor at 0 allows 0 to 800.
  const engine::Vec2 ancora{pai.w * r.anchorMin.x, pai.h * r.anchorMin.y};
  r.anchoredPosition = {engine::Clamp(posicao.x, -ancora.x, pai.w - ancora.x), engine::Clamp(posicao.y, -ancora.y, pai.h - ancora.y)};
}

namespace {
// A stored value that is not a number is left out, as if absent.
std::optional<float> Ler(const Chaves::Float& chave) {
  if (!chave.Existe()) return std::nullopt;
  const float v = chave.Ler();
  if (std::isfinite(v)) return v;
  spdlog::warn("control layout: {} is not a number, ignored", chave.nome());
  return std::nullopt;
}
}  // namespace

engine::Vec2 LayoutControle::PosicaoSalva(std::string_view nome, engine::Vec2 desenhada) {
  return {Ler(Chaves::PosicaoX(nome)).value_or(desenhada.x), Ler(Chaves::PosicaoY(nome)).value_or(desenhada.y)};
}

std::optional<float> LayoutControle::Carregar(std::string_view nome) {
  std::optional<float> tamanho = Ler(Chaves::Tam(nome));
  if (tamanho) {
    // The caller gets the limited factor: a stored 2.0 is applied and returned as 1.6.
    tamanho = engine::Clamp(*tamanho, kTamanhoMin, kTamanhoMax);
    Escalar(*tamanho);
  }
  Posicionar(PosicaoSalva(nome, Posicao()));
  return tamanho;
}

}  // namespace swarmfire
