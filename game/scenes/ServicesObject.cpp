/*
 * Creates the objects behind the game's services: one carrying PlayGamesScript, and one carrying a
 * looping audio source and the SoundtrackManager with its tracks. BuildServicesObject makes both
 * and hands the ad network its two pictures. The banner is a separate call, so a scene decides for
 * itself whether to have one.
 */
#include "game/scenes/ServicesObject.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"
#include "game/frontend/GoogleAd.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/frontend/SoundtrackManager.h"
#include "game/scenes/GameArt.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

void BuildMusicPlayer() {
  engine::GameObject& o = engine::World::Current()->CreateObject("SoundtrackManager");
  o.SetTag(std::string(Tags::music));
  auto& source = o.AddComponent<engine::AudioSource>();
  source.loop = true;
  auto& player = o.AddComponent<SoundtrackManager>();
  GameArt& art = GameArt::Get();
  player.musicaMenu = art.sound("music_menu");
  player.musicaGameplay = art.sound("music_classic");
  player.musicaExtreme = art.sound("music_extreme");
  player.musicaBoss = art.sound("music_boss");
  player.musicaHordas = art.sound("music_horde");
  // The online menu, horde and arena share one track, so replacing music_online changes all three.
  player.musicaOnlineMenu = art.sound("music_online");
  player.musicaModoHordaOnline = art.sound("music_online");
  player.musicaArenaOnline = art.sound("music_online");
  player.musicaEasterEgg = art.sound("music_minigame");
}

}  // namespace

void BuildServicesObject() {
  engine::GameObject& o = engine::World::Current()->CreateObject("PlayGamesScript");
  o.SetTag(std::string(Tags::google));
  o.AddComponent<PlayGamesScript>();
  BuildMusicPlayer();
  engine::AdNetwork::SetCreatives({GameArt::Get().sprite("ad_banner"), GameArt::Get().sprite("ad_poster")});
}

GoogleAd& BuildBannerObject(bool isMenu) {
  auto& banner = engine::World::Current()->CreateObject("GoogleAd").AddComponent<GoogleAd>();
  // Set after AddComponent has returned, so GoogleAd's constructor can't see this flag.
  banner.isMenu = isMenu;
  return banner;
}

}  // namespace swarmfire
