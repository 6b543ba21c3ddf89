#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// A backend opened on a helper thread, so no frame waits for the sound libraries or the device.
/// Sounds asked for while it opens start once it is open (one-shots that would have ended by
/// then are dropped); volumes, stops and pause carry over. When it cannot open, the game goes on
/// silent after a one-line warning. Used from one thread, like every backend.
class DeferredAudioBackend final : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  explicit DeferredAudioBackend(Opener open);
  /// Waits for a helper still opening.
  ~DeferredAudioBackend() override;

  /// Starts opening on a helper thread (the first call only).
  void Start();
  /// Takes over the backend once it is open; every call below does so too.
  void Poll();

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;
  void SetMasterVolume(float volume) override;
  /// The open backend's driver; "opening" until then, "silent" when it could not open.
  std::string driver() const override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    VoiceId id;
    std::weak_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    Clock::time_point endsAt;
  };
  /// The open backend's id for `voice` (an id handed out while opening, or its own).
  VoiceId Real(VoiceId voice) const;
  void Adopt(std::unique_ptr<AudioBackend> backend);

  Opener open_;
  std::future<std::unique_ptr<AudioBackend>> opening_;
  std::unique_ptr<AudioBackend> backend_;
  bool failed_ = false;
  std::vector<Pending> pending_;
  std::unordered_map<VoiceId, VoiceId> started_;  // ids handed out while opening -> the backend's
  VoiceId nextPending_;
  bool paused_ = false;
  float master_ = 1;
};

}  // namespace engine
