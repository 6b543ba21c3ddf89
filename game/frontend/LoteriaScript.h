#pragma once
// The first-launch lottery: one draw per install, and one chance in about six of a coin prize.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace swarmfire {

class LoteriaScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaLoteria;
  std::shared_ptr<engine::AudioClip> soundWin;

  /// The prize panel's collect button: 500 coins.
  void DarPremio();

  void Start() override;
};

}  // namespace swarmfire
