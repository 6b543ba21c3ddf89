#pragma once
// The one music player of the launch: it survives every scene change and, on each load, starts
// the clip named for that scene from the beginning (the current clip for any other scene).
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace swarmfire {

class SoundtrackManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  Clip musicaMenu, musicaGameplay, musicaExtreme, musicaBoss, musicaHordas, musicaOnlineMenu, musicaModoHordaOnline,
      musicaEasterEgg, musicaArenaOnline;
  engine::AudioSource* emissor = nullptr;

  /// A second player (tag "music") destroys itself; the first is kept across loads.
  void Awake() override;
  void OnDestroy() override;
  /// Reads the slider tagged "Slider" and sets the music volume to its value.
  void AlterarVolume();
  /// The clip for scene `cena`, or the current one when the table names none.
  Clip MusicaDaCena(const std::string& cena) const;

 private:
  void TocarMusica(const std::string& cena);
  int inscricao_ = -1;
};

}  // namespace swarmfire
