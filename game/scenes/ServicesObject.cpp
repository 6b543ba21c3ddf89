#include "game/scenes/ServicesObject.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"
#include "game/frontend/GoogleAd.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/scenes/GameArt.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void BuildServicesObject() {
  engine::GameObject& o = engine::World::Current()->CreateObject("PlayGamesScript");
  o.SetTag(std::string(Tags::google));
  o.AddComponent<PlayGamesScript>();
  engine::AdNetwork::SetCreatives({GameArt::Get().sprite("ad_banner"), GameArt::Get().sprite("ad_poster")});
}

GoogleAd& BuildBannerObject(bool isMenu) {
  auto& banner = engine::World::Current()->CreateObject("GoogleAd").AddComponent<GoogleAd>();
  banner.isMenu = isMenu;
  return banner;
}

}  // namespace swarmfire
