#pragma once
// The addresses the menu shares and opens, and the game's display title in both languages:
// settings, given to the components' fields as defaults and changed there. These are the only
// addresses the link buttons open.
namespace swarmfire::ShareSettings {

inline constexpr const char* kStoreAndroid = "https://play.google.com/store/apps/details?id=org.swarmfire.game";
inline constexpr const char* kStoreIos = "https://swarmfire.org/ios";
inline constexpr const char* kSocialPage = "https://mastodon.social/@swarmfire";
inline constexpr const char* kWebsite = "https://swarmfire.org";
inline constexpr const char* kTitlePortuguese = "Swarmfire: Enxame de Vírus";
inline constexpr const char* kTitleEnglish = "Swarmfire: Virus Swarm";

}  // namespace swarmfire::ShareSettings
