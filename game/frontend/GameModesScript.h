#pragma once
// The menu's mode selector: shows the play button of the stored mode and hides the other four.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class GameModesScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> btnPlayClassic, btnPlayExtreme, btnPlayBossMode, btnPlayHorda, btnOnline;

  /// Stores mode `id` (0 classic, 1 extreme, 2 boss, 3 horde, 4 online) and shows its button.
  void CliqueBotaoModo(int id);
  /// Shows the button of the stored mode; any other stored value leaves the buttons as they are.
  void MostrarBotao();

  void OnEnable() override;
};

}  // namespace swarmfire
