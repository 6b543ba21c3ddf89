#pragma once
// A copy of an in-run control in the settings' layout editor: dragged to move it, resized by its
// size slider, saved to or reset from the control's layout keys. Each time the copy shows it
// loads the saved layout, so leaving without saving drops what was changed. With the keys or a
// pad, Return or A on the focused copy picks it up, the arrows move it, and Return or A puts it down.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/frontend/LayoutControle.h"

namespace engine {
class Slider;
}

namespace swarmfire {

class ConfiguracaoPosicaoBotoes : public engine::Selectable {
 public:
  /// The name is given here because the copy's designed layout is taken in Awake.
  explicit ConfiguracaoPosicaoBotoes(std::string objeto) : objetoSendoMovido(std::move(objeto)) {}

  float offY = 0, offX = 0;
  std::string objetoSendoMovido;
  engine::Vec3 PosicaoOriginal;
  engine::Ref<engine::Slider> slTamanho;  // its value is the scale factor

  void SalvarConfig();
  void ResetarPosicao();
  void AlterandoTamanho();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBeginDrag(const engine::PointerInfo& p) override;
  void OnDrag(const engine::PointerInfo& p) override;
  bool wantsDrag() const override { return true; }
  void OnSubmit() override;
  bool OnNavigateKey(engine::Vec2 direction) override;
  void OnDeselect() override { Soltar(); }

 private:
  void Soltar();
  LayoutControle layout_;
  bool pego_ = false;  // picked up with the keys or a pad
};

}  // namespace swarmfire
