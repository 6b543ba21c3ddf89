#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays nothing; sources still time their clips, so headless rules see the same lengths.
class SilentAudioBackend final : public AudioBackend {
 public:
  VoiceId Play(const AudioClip&, float, bool) override { return next_++; }
  void SetVolume(VoiceId, float) override {}
  void Stop(VoiceId) override {}
  void SetPaused(bool) override {}
  void SetMasterVolume(float) override {}
  std::string driver() const override { return "silent"; }

 private:
  VoiceId next_ = 1;
};

}  // namespace engine
