#pragma once
// Plays clips from an object: its main clip (Play/Stop, looping for music) and one-shots laid
// over it. The source's volume applies to everything it is sounding, one-shots included.
// Playback is timed by clip length on unscaled time, so isPlaying reads the same with a silent
// backend.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  /// 0..1; changes the volume of every sound this source is playing.
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  /// (Re)starts the main clip.
  void Play();
  /// Stops the main clip and every one-shot.
  void Stop();
  /// Plays `clip` once over whatever is sounding, at volume × volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  /// Whether the main clip is sounding.
  bool isPlaying() const;
  /// Sounds still playing from this source (main clip and one-shots).
  int voiceCount() const;

  /// Plays `clip` once at `volume` (0..1) until it ends or the scene goes; `position` is not
  /// heard. The same clip played again in one frame raises that voice's volume (up to 1) instead.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);
  /// Makes the scene's object that sounds those clips, which the first of them would make.
  static void PrepareClipAtPoint();

  void Awake() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct Voice {
    VoiceId id;
    float scale;
    double endsAt;  // unscaled time; infinite when looping
    bool main;
  };
  void Prune() const;
  float Effective(float scale) const { return mute_ ? 0 : volume_ * scale; }

  mutable std::vector<Voice> voices_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace engine
