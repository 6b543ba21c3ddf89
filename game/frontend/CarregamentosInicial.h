#pragma once
// The start-up loading screen: after a short pause loads "Main" in the background and shows
// its progress as a bar and a percentage.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace swarmfire {

class CarregamentosInicial : public engine::Component {
 public:
  engine::UiImage* sl = nullptr;
  engine::Label* txt = nullptr;

  /// The percentage text of a load progress p (0.9 means ready): "45.00% ".
  static std::string TextoProgresso(float p, char decimalSeparator = '.');
  /// Shows progress p on the fill image and the label (either may be null).
  static void MostrarProgresso(float p, engine::UiImage* sl, engine::Label* txt);

  void Start() override;

 private:
  engine::Routine Carregar();
};

}  // namespace swarmfire
