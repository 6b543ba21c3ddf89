#pragma once
// The menu's statistics panel: the records and totals from saved data, the coin balance, and the
// watch-an-advertisement-for-10-coins button with its reward panel. It is built hidden; showing it
// the first time re-reports the stored records.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kStatsPanel = "LoadStatsMenu";
inline constexpr const char* kStatsClose = "LoadStatsMenu.Close";
inline constexpr const char* kRewardButton = "GoogleRewardScript.btnAd";
inline constexpr const char* kRewardPanel = "GoogleRewardScript.telaAward";
inline constexpr const char* kRewardPanelOk = "GoogleRewardScript.telaAward.Ok";

engine::GameObject& BuildStatsPanel(engine::Transform& canvas);

}  // namespace swarmfire
