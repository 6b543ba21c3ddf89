#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

/// SDL_mixer on an open device: each sound takes a mixing channel; clips are converted to the
/// device format on first play.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Loads SDL_mixer from `library` and opens the device; when that fails, reopens on SDL's
  /// dummy driver and says so once. Throws std::runtime_error when the library is missing or
  /// even the dummy driver fails.
  explicit MixerAudioBackend(int channels, const std::string& library = MixerLibrary::kDefaultFile);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;
  void SetMasterVolume(float volume) override;
  std::string driver() const override { return driver_; }

 private:
  int ChannelOf(VoiceId voice) const;
  const MixerLibrary& mix_;
  std::vector<uint32_t> generations_;
  std::string driver_;
};

}  // namespace engine
