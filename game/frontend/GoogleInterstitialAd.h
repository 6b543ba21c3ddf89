#pragma once
// The full-screen advertisement shown, four times in five, when the player leaves an online match.
// One is loaded per component life; a shown one is not replaced.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/frontend/AdUnitIds.h"

namespace engine {
class Advert;
}

namespace swarmfire {

class GoogleInterstitialAd : public engine::Component {
 public:
  static constexpr int CHANCE_TO_SHOW_AD = 80;

  std::shared_ptr<engine::Advert> _interstitialAd;
  std::string adIDAndroid = AdUnitIds::kInterstitialAndroid;
  std::string adIDiPhone = AdUnitIds::kInterstitialIos;
  std::string adIDFinal;

  void Start() override;
  /// Draws 0..99: from CHANCE_TO_SHOW_AD up nothing happens, below it the loaded advertisement shows.
  void ShowAd();
  /// The scene's interstitial component, or nullptr.
  static GoogleInterstitialAd* Instance();
};

}  // namespace swarmfire
