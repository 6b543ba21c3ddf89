#pragma once
// What a skin item and a trail item of the shop share: the label showing the price or the item's
// state, and the tap that buys or selects. The saved keys and the achievement are the subclass's.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/shared/Chaves.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace swarmfire {

class ItemCosmeticoLoja : public engine::Component {
 public:
  engine::Label* txtValor = nullptr;
  engine::UiImage* imgFundo = nullptr;
  engine::Color corComDinheiro, corSemDinheiro, corUsando, corNaoUsando;
  std::string lingua;

  /// Takes the system language and recomputes the label.
  void OnEnable() override;
  void CarregarCorPreco();
  void CliqueBotao();

 protected:
  virtual int Id() const = 0;
  virtual int Valor() const = 0;
  virtual const Chaves::Int& Atual() const = 0;
  virtual Chaves::Int Own() const = 0;
  /// Recomputes every active item of the same kind.
  virtual void CarregarTodos() const = 0;
  /// After a purchase (comprou) or a selection.
  virtual void Conquista(bool comprou) const = 0;
};

}  // namespace swarmfire
