/*
 * Keeps a chain of sound outputs, of which the newest serves the static calls. Each constructor
 * remembers the output before it and makes itself current; the destructor hands back to that one.
 * A windowed output wraps the device in a deferred backend, which Update() starts and then polls.
 * The master volume lives outside the instances, so it also reaches outputs made later.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {
Audio* gCurrent = nullptr;
AudioBackend* gBackend = nullptr;
float gMaster = 1;
}  // namespace

Audio::Audio(AudioOptions options) : previous_(gCurrent) {
  if (options.headless) {
    backend_ = std::make_unique<SilentAudioBackend>();
  } else {
    std::string library = options.mixerLibrary.empty() ? MixerLibrary::kDefaultFile : options.mixerLibrary;
    auto deferred = std::make_unique<DeferredAudioBackend>([channels = options.channels, library] {
      // SDL frees its per-thread data only for threads it started itself.
      struct ThreadData {
        ~ThreadData() { SDL_TLSCleanup(); }
      } cleanup;
      // cleanup is destroyed as this returns or throws, so it runs on the helper thread after the
      // backend is built.
      return std::make_unique<MixerAudioBackend>(channels, library);
    });
    deferred_ = deferred.get();
    backend_ = std::move(deferred);
  }
  // The deferred backend only stores this and applies it once the device is open.
  backend_->SetMasterVolume(gMaster);
  gCurrent = this;
  gBackend = backend_.get();
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), previous_(gCurrent) {
  backend_->SetMasterVolume(gMaster);
  gCurrent = this;
  gBackend = backend_.get();
}

Audio::~Audio() {
  if (gCurrent == this) {
    gCurrent = previous_;
    gBackend = previous_ ? previous_->backend_.get() : nullptr;
  }
}

void Audio::Update() {
  if (!deferred_) return;
  deferred_->Start();
  deferred_->Poll();
}

AudioBackend& Audio::Backend() {
  static SilentAudioBackend silent;
  return gBackend ? *gBackend : silent;
}

void Audio::SetMasterVolume(float volume) {
  gMaster = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  Backend().SetMasterVolume(gMaster);
}

float Audio::masterVolume() { return gMaster; }

}  // namespace engine
