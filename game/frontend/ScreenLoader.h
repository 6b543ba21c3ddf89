#pragma once
// A play button: loads its mode's scene behind a loading card with progress, and before the
// first extreme run shows the extreme warning instead. A mode not in this build says so.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace swarmfire {

class AvisoEmBreve;

class ScreenLoader : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaAvisoExtreme;
  engine::Ref<engine::GameObject> btnSair;
  engine::Ref<engine::GameObject> crdLoader;
  engine::UiImage* sl = nullptr;
  engine::Label* txt = nullptr;
  bool isExtreme = false;
  std::string cena;
  engine::Ref<AvisoEmBreve> avisoEmBreve;

  /// Play: loads `cena`, or first shows the extreme warning (until it was seen once).
  void IrParaJogo();
  /// The warning's go-anyway button: remembers the warning and loads `cena`.
  void IrMesmoAssimAviso();
  bool carregando() const { return carregando_; }

 private:
  void Carregar();
  engine::Routine CarregarModo();
  bool carregando_ = false;
};

}  // namespace swarmfire
