#pragma once
// Switches the menu between its main panel and the settings panel while the camera swings over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace swarmfire {

class IrTelaConfig : public engine::Component {
 public:
  engine::Animator* animacaoCamera = nullptr;
  engine::Ref<engine::GameObject> TelaMenu, TelaConfig;

  void IrParaConfig();
  void VoltarParaMenu();
  // The back key closed the settings panel itself: only the camera still has to come back.
  void CameraDeVoltaAoMenu();

 private:
  engine::Routine Trocar(engine::Ref<engine::GameObject> de, engine::Ref<engine::GameObject> para);
};

}  // namespace swarmfire
