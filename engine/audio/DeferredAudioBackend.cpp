/*
 * Stands in for a backend while a helper thread opens it. Start() hands the opener to the helper;
 * Poll(), which every backend call but driver() runs first, collects the result and passes it to
 * Adopt(). Until then, sounds wait in pending_ under ids from a separate range, and afterwards
 * Real() maps those ids to the backend's own. The helper touches none of the fields, so they need
 * no lock.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Ids handed out while opening sit far above any a backend hands out.
constexpr VoiceId kFirstPending = VoiceId{1} << 60;
}  // namespace

DeferredAudioBackend::DeferredAudioBackend(Opener open) : open_(std::move(open)), nextPending_(kFirstPending) {}

DeferredAudioBackend::~DeferredAudioBackend() {
  if (opening_.valid()) opening_.wait();
}

void DeferredAudioBackend::Start() {
  if (!open_) return;
  opening_ = std::async(std::launch::async, std::move(open_));
  // A moved-from function may still hold something; clearing it makes later Start() calls do
  // nothing.
  open_ = nullptr;
}

void DeferredAudioBackend::Poll() {
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    // get() empties the future, so a result is taken or a failure reported just once. An exception
    // thrown by the opener comes out here.
    Adopt(opening_.get());
  } catch (const std::exception& e) {
    spdlog::warn("sound off: {}", e.what());
    failed_ = true;
    pending_.clear();
  }
}

void DeferredAudioBackend::Adopt(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  backend_->SetMasterVolume(master_);
  const Clock::time_point now = Clock::now();
  for (const Pending& p : pending_) {
    auto clip = p.clip.lock();
    // A 0.5 s one-shot asked for 0.8 s ago is skipped, and its id then has no entry in started_.
    if (clip && now < p.endsAt) started_[p.id] = backend_->Play(*clip, p.volume, p.loop);
  }
  pending_.clear();
  // After starting them: a pause only holds the sounds already playing.
  backend_->SetPaused(paused_);
}

VoiceId DeferredAudioBackend::Real(VoiceId voice) const {
  // Ids from the open backend pass through unchanged, as does kNoVoice.
  if (voice < kFirstPending) return voice;
  auto it = started_.find(voice);
  return it == started_.end() ? kNoVoice : it->second;
}

VoiceId DeferredAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  Poll();
  if (backend_) return backend_->Play(clip, volume, loop);
  // The id is fresh but nothing is stored, so later calls with it match nothing in pending_.
  if (failed_) return nextPending_++;
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(clip.length()));
  // Only a clip someone shares can be waited for: a bare one may be gone by then.
  pending_.push_back({nextPending_, clip.weak_from_this(), volume, loop, loop ? Clock::time_point::max() : Clock::now() + length});
  return nextPending_++;
}

void DeferredAudioBackend::SetVolume(VoiceId voice, float volume) {
  Poll();
  if (backend_) return backend_->SetVolume(Real(voice), volume);
  for (Pending& p : pending_)
    if (p.id == voice) p.volume = volume;
}

void DeferredAudioBackend::Stop(VoiceId voice) {
  Poll();
  if (backend_) return backend_->Stop(Real(voice));
  std::erase_if(pending_, [voice](const Pending& p) { return p.id == voice; });
}

void DeferredAudioBackend::SetPaused(bool paused) {
  Poll();
  paused_ = paused;
  if (backend_) backend_->SetPaused(paused);
}

void DeferredAudioBackend::SetMasterVolume(float volume) {
  Poll();
  master_ = volume;
  if (backend_) backend_->SetMasterVolume(volume);
}

std::string DeferredAudioBackend::driver() const {
  return backend_ ? backend_->driver() : failed_ ? "silent" : "opening";
}

}  // namespace engine
