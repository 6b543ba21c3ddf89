/*
 * Switches effect sounds through a static flag that other components read before playing a clip,
 * and music through the volume of the tagged source. The icons are redrawn from these two states
 * after a change.
 */
#include "game/frontend/MuteSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/shared/Tags.h"

namespace swarmfire {

bool MuteSwitch::isMuted = true;

// Null when no object has the tag or the object has no audio source; both callers test for it.
engine::AudioSource* MuteSwitch::Musica() {
  engine::GameObject* o = engine::World::Current()->FindWithTag(Tags::music);
  return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

void MuteSwitch::Start() { MostrarIcones(); }

void MuteSwitch::Mute() {
  isMuted = !isMuted;
  MostrarIcones();
}

void MuteSwitch::MuteMusic() {
  engine::AudioSource* musica = Musica();
  if (!musica) return;
  musica->SetVolume(musica->volume() != 1 ? 1 : 0);
  MostrarIcones();
}

void MuteSwitch::MostrarIcones() {
  if (imgFXSound) imgFXSound->sprite = isMuted ? btnSound : btnMute;
  engine::AudioSource* musica = Musica();
  if (imgMusic) imgMusic->color = musica && musica->volume() == 1 ? corPlay : corPause;
}

}  // namespace swarmfire
