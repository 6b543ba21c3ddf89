#pragma once

namespace swarmfire {

/// The game-services facade's object (tag "google"). Scenes a launch can start in carry it; the
/// facade keeps the first one across scene changes and removes later copies.
/// It also builds the music player (the first one is kept across scene changes) and hands the ad
/// layer the game's placeholder advertisements.
void BuildServicesObject();

class GoogleAd;
/// The scene's banner component; with `isMenu` it shows a banner as soon as it starts.
GoogleAd& BuildBannerObject(bool isMenu);

}  // namespace swarmfire
