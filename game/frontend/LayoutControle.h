#pragma once
// A movable in-run control's rectangle as designed, and its saved layout. The control's place
// ("local position") is its anchoredPosition: the offset of its centre from the anchor corner it
// is designed against, so a layout keeps its meaning on any window width. Our UI ignores an
// object's scale, so the scale factor resizes rectangles instead: the control's size and, under
// it, every rectangle, offset and text size, each from its designed value.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace swarmfire {

class LayoutControle {
 public:
  /// The size slider's range; stored factors outside it (a damaged store) are brought into it.
  static constexpr float kTamanhoMin = 0.6f, kTamanhoMax = 1.6f;

  LayoutControle() = default;
  /// Takes the designed geometry of `raiz` and of everything under it.
  explicit LayoutControle(engine::RectTransform& raiz);

  /// Sizes, offsets under the control and text sizes = designed × v.
  void Escalar(float v);
  engine::Vec2 Posicao() const;
  /// Places the control; its centre is kept inside its parent, so no layout loses a control
  /// off the screen (a narrower window than the one it was saved on, a damaged store).
  void Posicionar(engine::Vec2 posicao);
  /// Where the layout saved under `nome` puts a control designed at `desenhada` (each axis as
  /// designed where nothing usable is stored), before it is kept inside its parent.
  static engine::Vec2 PosicaoSalva(std::string_view nome, engine::Vec2 desenhada);
  /// Applies the layout saved under `nome` ("tam" + nome, nome + "X", nome + "Y"), each part only
  /// when its key exists; returns the stored scale factor, if any.
  std::optional<float> Carregar(std::string_view nome);

 private:
  struct Parte {
    engine::Ref<engine::RectTransform> rect;
    engine::Vec2 tamanho, posicao;
    engine::Ref<engine::Label> label;
    float fonte = 0;
  };
  void Tomar(engine::RectTransform& rect);
  std::vector<Parte> partes_;  // the control first, then what is under it
};

}  // namespace swarmfire
