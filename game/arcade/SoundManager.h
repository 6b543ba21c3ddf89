#pragma once
// Plays one-shot sounds on its object's source while effect sounds are on; also the menu clicks.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace swarmfire {

using Clip = std::shared_ptr<engine::AudioClip>;

class SoundManager : public engine::Component {
 public:
  engine::AudioSource* emissor = nullptr;
  Clip SelectSound, CancelSound, ConfirmSound, BuySound;

  /// Plays `audio` once at `volume`; the volume is the source's, so it also applies to one-shots
  /// still sounding from it.
  void PlaySound(const Clip& audio, float volume);
  void TocarSelect() { PlaySound(SelectSound, 1); }
  void TocarCancel() { PlaySound(CancelSound, 1); }
  void TocarConfirm() { PlaySound(ConfirmSound, 0.4f); }
  void TocarBuy() { PlaySound(BuySound, 1); }

  void Start() override;
};

}  // namespace swarmfire
