/*
 * Shows and closes banners through the ad network in the current world, picking the unit id for
 * the platform just before each show.
 */
#include "game/frontend/GoogleAd.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"

namespace swarmfire {

void GoogleAd::Start() {
  if (isMenu) ShowBannerAd();
}

void GoogleAd::ShowBannerAd() {
  adIDFinal = engine::AdNetwork::ChooseUnitId(Android_adID, iOS_adID, adIDFinal);
  engine::AdNetwork::ShowBanner(*engine::World::Current(), adIDFinal);
}

void GoogleAd::FecharAd() {
  try {
    engine::AdNetwork::DestroyBanner(*engine::World::Current());
  } catch (const std::exception& e) {
    // A failed close is logged at debug level and goes no further, so callers need not know
    // whether a banner is up.
    spdlog::debug("Banner advertisement not closed: {}", e.what());
  }
}

GoogleAd* GoogleAd::Instance() { return engine::World::Current()->FindObjectOfType<GoogleAd>(); }

}  // namespace swarmfire
