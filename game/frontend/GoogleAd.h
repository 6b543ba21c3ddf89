#pragma once
// The banner strip at the bottom of the screen. Banners outlive scene loads until FecharAd.
#include <string>

#include "engine/core/Component.h"
#include "game/frontend/AdUnitIds.h"

namespace swarmfire {

class GoogleAd : public engine::Component {
 public:
  std::string Android_adID = AdUnitIds::kBannerAndroid;
  std::string iOS_adID = AdUnitIds::kBannerIos;
  bool isMenu = false;  // show a banner as soon as the component starts
  std::string adIDFinal;

  void Start() override;
  /// Adds a new banner; one shown earlier stays.
  void ShowBannerAd();
  /// Removes the latest banner; nothing happens when there is none.
  void FecharAd();
  /// The scene's banner component, or nullptr.
  static GoogleAd* Instance();
};

}  // namespace swarmfire
