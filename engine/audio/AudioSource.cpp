#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
double Now() { return World::Current() ? World::Current()->clock().unscaledTime : 0.0; }

// One object per scene sounds every clip played at a point (a bomb's hundred kills make no
// hundred objects), and their sounds stop with the scene as their own objects' did.
struct ClipsAtPoint {
  Ref<AudioSource> source;
  // The clip started last, in which frame and on which voice.
  const AudioClip* clip = nullptr;
  int64_t frame = 0;
  VoiceId voice = kNoVoice;
};
ClipsAtPoint clipsAtPoint;
}  // namespace

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Prune() const {
  double now = Now();
  std::erase_if(voices_, [now](const Voice& v) { return now >= v.endsAt; });
}

void AudioSource::SetVolume(float v) {
  volume_ = Clamp(v, 0, 1);
  Prune();
  for (const Voice& voice : voices_) Audio::Backend().SetVolume(voice.id, Effective(voice.scale));
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  SetVolume(volume_);
}

void AudioSource::Play() {
  for (auto it = voices_.begin(); it != voices_.end();)
    if (it->main) {
      Audio::Backend().Stop(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  if (!clip) return;
  VoiceId id = Audio::Backend().Play(*clip, Effective(1), loop);
  double ends = loop ? std::numeric_limits<double>::infinity() : Now() + clip->length();
  voices_.push_back({id, 1, ends, true});
}

void AudioSource::Stop() {
  for (const Voice& v : voices_) Audio::Backend().Stop(v.id);
  voices_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  Prune();
  VoiceId id = Audio::Backend().Play(*oneShot, Effective(volumeScale), false);
  voices_.push_back({id, volumeScale, Now() + oneShot->length(), false});
}

bool AudioSource::isPlaying() const {
  Prune();
  for (const Voice& v : voices_)
    if (v.main) return true;
  return false;
}

int AudioSource::voiceCount() const {
  Prune();
  return static_cast<int>(voices_.size());
}

void AudioSource::PrepareClipAtPoint() {
  World* world = World::Current();
  if (world && !clipsAtPoint.source)
    clipsAtPoint = {&world->CreateObject("One shot audio").AddComponent<AudioSource>()};
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 /*position*/, float volume) {
  if (!clip || !World::Current()) return;
  // Sounds are not placed in space: all come from the shared source.
  PrepareClipAtPoint();
  ClipsAtPoint& last = clipsAtPoint;
  AudioSource& source = *last.source;
  const float scale = Clamp(volume, 0, 1);
  const int64_t frame = World::Current()->clock().frameCount;
  // The same clip started again in the same frame would sound in step with the first: that
  // voice only gets louder, as the two would add up in the mix.
  if (last.clip == clip.get() && last.frame == frame &&
      !source.voices_.empty() && source.voices_.back().id == last.voice) {
    Voice& voice = source.voices_.back();
    const float louder = std::min(1.0f, voice.scale + scale);
    if (louder == voice.scale) return;  // at full volume after a few of a bomb's kills
    voice.scale = louder;
    Audio::Backend().SetVolume(voice.id, source.Effective(voice.scale));
    return;
  }
  source.Prune();
  const VoiceId id = Audio::Backend().Play(*clip, source.Effective(scale), false);
  source.voices_.push_back({id, scale, Now() + clip->length(), false});
  last.clip = clip.get();
  last.frame = frame;
  last.voice = id;
}

}  // namespace engine
