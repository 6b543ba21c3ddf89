#pragma once
// The game's sound output, opened once by the main loop:
//   AudioOptions options;  options.headless = cli.headless;
//   Audio audio(options);
// Windowed it opens SDL_mixer (falling back to SDL's silent dummy driver when no device opens);
// headless it is silent. Sources find it through Audio::Backend(); with none open they are
// silent too.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioOptions {
  bool headless = false;
  int channels = 64;
};

class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  /// Uses `backend` (tests record what sources ask of it).
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// The open backend, or a silent one when no Audio is open.
  static AudioBackend& Backend();
  /// "silent", "dummy", "pulseaudio", ...
  std::string driver() const { return backend_->driver(); }
  /// Pauses every sound (the window lost focus) and resumes them.
  void SetPaused(bool paused) { backend_->SetPaused(paused); }
  /// Scales every sound (the settings' sound switch).
  static void SetMasterVolume(float volume);
  static float masterVolume();

 private:
  std::unique_ptr<AudioBackend> backend_;
  Audio* previous_ = nullptr;
};

}  // namespace engine
