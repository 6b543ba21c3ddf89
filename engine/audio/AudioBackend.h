#pragma once
// Where sounds go: SDL_mixer on a device (possibly SDL's silent dummy one) or nowhere.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// A sound started on a backend; stale ids (the sound ended, its channel reused) are ignored.
using VoiceId = int64_t;
constexpr VoiceId kNoVoice = -1;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `clip` at `volume` (0..1), looping forever when `loop`. kNoVoice when it cannot.
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  /// "silent" for the headless backend, else SDL's audio driver name ("pulseaudio", "dummy", ...).
  virtual std::string driver() const = 0;
};

}  // namespace engine
