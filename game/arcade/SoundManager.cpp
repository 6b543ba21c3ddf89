/*
 * Plays clips through the object's audio source. Sound comes out only while MuteSwitch::isMuted is
 * true; a missing source or clip makes the call do nothing.
 */
#include "game/arcade/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/frontend/MuteSwitch.h"

namespace swarmfire {

void SoundManager::Start() { emissor = GetComponent<engine::AudioSource>(); }

void SoundManager::PlaySound(const Clip& audio, float volume) {
  if (!MuteSwitch::isMuted || !emissor || !audio) return;
  emissor->SetVolume(volume);
  emissor->PlayOneShot(audio);
}

}  // namespace swarmfire
