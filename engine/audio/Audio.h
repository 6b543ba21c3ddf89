#pragma once
// The game's sound output, made once by the main loop:
//   AudioOptions options;  options.headless = cli.headless;
//   Audio audio(options);
//   ... each frame, after drawing: audio.Update();
// Windowed it opens SDL_mixer on a helper thread from the first Update() on, so the first frame
// waits for neither the library nor the device (falling back to SDL's silent dummy driver when
// no device opens, and silent with a warning when the library is missing); headless it is
// silent. Sources find it through Audio::Backend(); with none open they are silent too.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class DeferredAudioBackend;

struct AudioOptions {
  bool headless = false;
  int channels = 64;
  /// SDL_mixer's library file; empty for the one the build found.
  std::string mixerLibrary;
};

class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  /// Uses `backend` (tests record what sources ask of it).
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Once a frame: the first call starts opening the device, later ones take it over when open.
  void Update();

  /// The open backend, or a silent one when no Audio is open.
  static AudioBackend& Backend();
  /// "silent", "opening", "dummy", "pulseaudio", ...
  std::string driver() const { return backend_->driver(); }
  /// Pauses every sound (the window lost focus) and resumes them.
  void SetPaused(bool paused) { backend_->SetPaused(paused); }
  /// Scales every sound (the settings' sound switch).
  static void SetMasterVolume(float volume);
  static float masterVolume();

 private:
  std::unique_ptr<AudioBackend> backend_;
  DeferredAudioBackend* deferred_ = nullptr;  // backend_ while the device is opened later
  Audio* previous_ = nullptr;
};

}  // namespace engine
