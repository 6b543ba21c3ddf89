#pragma once
// The audio buttons of the settings panel. The effect flag's name reads backwards: true while
// effect sounds are ON. Nothing here is saved; every launch starts with sounds on.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class UiImage;
}  // namespace engine

namespace swarmfire {

class MuteSwitch : public engine::Component {
 public:
  static bool isMuted;

  engine::UiImage* imgFXSound = nullptr;
  engine::UiImage* imgMusic = nullptr;
  engine::Color corPause, corPlay;  // music icon when music is off (or partly on), at full volume
  engine::Sprite btnMute, btnSound;  // effect icon when effects are off, on

  void Start() override;
  /// Switches effect sounds on or off.
  void Mute();
  /// Full volume unless the music is exactly at full volume, then silence.
  void MuteMusic();
  /// Shows the effect icon for the current state and colours the music icon by the volume.
  void MostrarIcones();

 private:
  static engine::AudioSource* Musica();
};

}  // namespace swarmfire
