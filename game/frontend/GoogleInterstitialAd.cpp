/*
 * Loads one full-screen advertisement at start and keeps it until ShowAd is called. The load
 * answers through a callback, so ShowAd may run before anything has arrived, and then it shows
 * nothing.
 */
#include "game/frontend/GoogleInterstitialAd.h"

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"

namespace swarmfire {

void GoogleInterstitialAd::Start() {
  _interstitialAd.reset();
  adIDFinal = engine::AdNetwork::ChooseUnitId(adIDAndroid, adIDiPhone, adIDFinal);
  // The callback holds a Ref, not a bare this, because the component may be gone when the answer
  // comes; get() then gives null and the advertisement is dropped.
  engine::AdNetwork::Load(engine::AdFormat::Interstitial, adIDFinal,
                          [self = engine::Ref<GoogleInterstitialAd>(this)](std::shared_ptr<engine::Advert> ad,
                                                                          const std::string& error) {
                            if (!ad || !error.empty()) {
                              spdlog::error("interstitial ad failed to load an ad with error : {}", error);
                              return;
                            }
                            spdlog::debug("Interstitial ad loaded with response : {}", ad->ResponseInfo());
                            if (GoogleInterstitialAd* me = self.get()) me->_interstitialAd = std::move(ad);
                          });
}

void GoogleInterstitialAd::ShowAd() {
  // Of the draws 0 to 99, 79 still shows and 80 returns, which makes 80 in 100.
  if (engine::Random::Range(0, 100) >= CHANCE_TO_SHOW_AD) return;
  if (_interstitialAd && _interstitialAd->CanShow()) _interstitialAd->Show(*engine::World::Current());
}

GoogleInterstitialAd* GoogleInterstitialAd::Instance() {
  return engine::World::Current()->FindObjectOfType<GoogleInterstitialAd>();
}

}  // namespace swarmfire
