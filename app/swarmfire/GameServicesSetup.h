#pragma once
#include <nlohmann/json.hpp>

#include "app/swarmfire/Options.h"

namespace swarmfire {

/// Installs the local game-services platform, keeping its own database in the saved-data folder
/// (in memory when there is none); under --offline-services the platform is unavailable. Sets up
/// the ad layer too: its loads fail under --offline-services or --ads-fail.
void OpenGameServices(const Options& options);

/// Every achievement and score reported so far, in order, with the platform's answer:
/// [{"kind": "achievement", "id": ..., "status": "ok"}, {"kind": "score", "id": ..., "score": n, ...}].
nlohmann::json ReportsJson();

}  // namespace swarmfire
