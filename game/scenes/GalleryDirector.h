#pragma once
// Runs the Gallery: flies the ship with the stick (on-screen, gamepad or script), spins the
// viruses, fills the bar, pulses the camera shake and answers the widgets and keys
// (Space shakes, G changes the trail, Escape goes back to the start-up scene).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class CameraNoise;
class GameObject;
class Joystick;
class Label;
class SpriteTrail;
class UiImage;
}  // namespace engine

namespace swarmfire {

class GalleryDirector : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ship;
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::CameraNoise> noise;
  engine::Ref<engine::UiImage> bar;
  engine::Ref<engine::Label> stickLabel;
  engine::Ref<engine::AudioSource> sfx, music;
  std::vector<engine::Ref<engine::GameObject>> spinners;
  std::vector<engine::Ref<engine::GameObject>> orbiters;

  /// A shake that fades out over about half a second.
  void Shake(float strength);
  void NextTrail();
  /// Plays or stops the music loop (it starts once the sounds are ready).
  void SetMusic(bool on);

  void Start() override;
  void Update() override;

 private:
  engine::Routine PulseShakes();
  float shake_ = 0;
  bool musicOn_ = true;
  std::shared_ptr<engine::AudioClip> musicClip_;  // asked for once the first frames are out
  float clock_ = 0;
};

}  // namespace swarmfire
