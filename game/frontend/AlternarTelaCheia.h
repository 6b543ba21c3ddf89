#pragma once
// The settings' fullscreen switch: follows the window (F11 and Alt+Enter switch it too) and saves
// each change made with it, so the next launch starts the same way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace swarmfire {

class AlternarTelaCheia : public engine::Component {
 public:
  engine::Ref<engine::Toggle> tgl;

  void Start() override;
  void Update() override;
  void TrocarOpcao();
};

}  // namespace swarmfire
