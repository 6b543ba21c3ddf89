#pragma once
// Stand-in for the phone's ad SDK: banner strips, full-screen interstitials and rewarded
// advertisements. Every advertisement is a placeholder drawn by the game (AdCreatives), never a
// fetched image. Loads answer at once, on the caller's (main) thread; they fail while the network
// is off (a setting, and always offline) or for an empty ad-unit id.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class World;

struct AdSettings {
  bool loadsFail = false;            // every load reports "no network"
  std::string platform = "Android";  // which ad-unit ids the game picks
  float rewardSeconds = 5;           // a rewarded advertisement's countdown before it pays
};

/// The placeholder pictures the advertisements show.
struct AdCreatives {
  Sprite banner;
  Sprite fullScreen;
};

enum class AdFormat { Interstitial, Rewarded };

/// A loaded full-screen advertisement. It can be shown once.
class Advert {
 public:
  Advert(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  AdFormat format() const { return format_; }
  bool CanShow() const { return !shown_; }
  /// The SDK's description of the fill, for the debug log.
  std::string ResponseInfo() const;
  /// Covers `world` with the advertisement; a rewarded one calls `onReward` when its countdown
  /// ends, before the player closes it. Does nothing once shown.
  void Show(World& world, std::function<void()> onReward = nullptr);

 private:
  AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
};

class AdNetwork {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<Advert> advert, const std::string& error)>;

  static void Configure(AdSettings settings);
  static const AdSettings& Settings();
  static void SetCreatives(AdCreatives creatives);
  static const AdCreatives& Creatives();
  /// The id for the configured platform: `android` on "Android", `ios` on "iOS", else `current`.
  static std::string ChooseUnitId(const std::string& android, const std::string& ios, const std::string& current);

  /// Loads an advertisement for `unitId`; `done` gets it, or nullptr and the error's text.
  static void Load(AdFormat format, const std::string& unitId, const LoadCallback& done);
  /// Adds a banner strip at the bottom of the screen, kept across scene loads. Earlier banners
  /// stay. False when no banner could be loaded.
  static bool ShowBanner(World& world, const std::string& unitId);
  /// Removes the most recent banner; throws std::runtime_error when there is none.
  static void DestroyBanner(World& world);
  /// How many banners are on screen.
  static int BannerCount(const World& world);
};

}  // namespace engine
