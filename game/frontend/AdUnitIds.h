#pragma once
// The ad-unit ids of the three advertisement kinds per platform: settings, given to the components'
// id fields as defaults and changed there.
namespace swarmfire::AdUnitIds {

inline constexpr const char* kBannerAndroid = "swarmfire-banner-android";
inline constexpr const char* kBannerIos = "swarmfire-banner-ios";
inline constexpr const char* kInterstitialAndroid = "swarmfire-interstitial-android";
inline constexpr const char* kInterstitialIos = "swarmfire-interstitial-ios";
inline constexpr const char* kRewardedAndroid = "swarmfire-rewarded-android";
inline constexpr const char* kRewardedIos = "swarmfire-rewarded-ios";

}  // namespace swarmfire::AdUnitIds
