/*
 * Keeps one audio source across scene loads and switches its clip by scene name. Awake decides
 * whether this player stays, and only one that stays subscribes to scene loads; each load then
 * goes through TocarMusica, which looks up the clip and starts it. The subscription captures this
 * object, so OnDestroy has to cancel it.
 */
#include "game/frontend/SoundtrackManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void SoundtrackManager::Awake() {
  emissor = GetComponent<engine::AudioSource>();
  engine::World& world = gameObject().world();
  if (world.FindAllWithTag(Tags::music).size() > 1) {
    world.Destroy(gameObject());
    return;
  }
  world.KeepAcrossLoads(gameObject());
  // Also hears the load of the scene it is built in: those callbacks run after the scene wakes.
  inscricao_ = world.OnSceneLoaded([this](const std::string& cena, int) { TocarMusica(cena); });
}

void SoundtrackManager::OnDestroy() {
  // Still -1 in a duplicate, which leaves Awake before subscribing.
  if (inscricao_ >= 0) gameObject().world().UnsubscribeSceneLoaded(inscricao_);
}

SoundtrackManager::Clip SoundtrackManager::MusicaDaCena(const std::string& cena) const {
  if (cena == "Main" || cena == "Training") return musicaMenu;
  if (cena == "Game") return musicaGameplay;
  if (cena == "GameExtreme") return musicaExtreme;
  if (cena == "GameBoss") return musicaBoss;
  if (cena == "GameHorda") return musicaHordas;
  if (cena == "OnlineHorda") return musicaModoHordaOnline;
  if (cena == "OnlineArena") return musicaArenaOnline;
  if (cena == "OnlineMenu") return musicaOnlineMenu;
  if (cena == "EasterEgg") return musicaEasterEgg;
  return emissor ? emissor->clip : nullptr;
}

void SoundtrackManager::TocarMusica(const std::string& cena) {
  if (!emissor) return;
  emissor->clip = MusicaDaCena(cena);
  // A listed scene with no clip assigned clears the source's clip and starts nothing.
  if (emissor->clip) emissor->Play();
}

void SoundtrackManager::AlterarVolume() {
  // Looked up on each call, since this player outlives the scene that holds the slider.
  engine::GameObject* o = gameObject().world().FindWithTag(Tags::Slider);
  engine::Slider* slider = o ? o->GetComponent<engine::Slider>() : nullptr;
  if (slider && emissor) emissor->SetVolume(slider->value());
}

}  // namespace swarmfire
