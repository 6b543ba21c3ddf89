/*
 * Selects the game-services platform for the run and converts the reports gathered by the engine
 * to JSON. The options decide between an unavailable platform, one stored in a folder and one held
 * in memory. Both functions work through engine-wide state, so no object passes between them.
 */
#include "app/swarmfire/GameServicesSetup.h"

#include <filesystem>
#include <string>

#include "engine/services/AdNetwork.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/DataDirectory.h"
#include "game/frontend/ConsoleServicos.h"

namespace swarmfire {

void OpenGameServices(const Options& options) {
  engine::AdNetwork::Configure({.loadsFail = options.offlineServices || options.adsFail});
  engine::GameServicesCatalogue catalogue = ConsoleServicos::Catalogo();
  // Returns before any data folder is worked out. Each path moves the catalogue exactly once.
  if (options.offlineServices) {
    engine::GameServices::Install(engine::LocalGameServices::Unavailable(std::move(catalogue)));
    return;
  }
  std::filesystem::path dir =
      options.dataDir.empty() ? engine::DataDirectory::Default() : std::filesystem::path(options.dataDir);
  // An empty path means no folder for saved data was found.
  engine::GameServices::Install(dir.empty() ? engine::LocalGameServices::InMemory(std::move(catalogue))
                                            : engine::LocalGameServices::Open(dir, std::move(catalogue)));
}

nlohmann::json ReportsJson() {
  nlohmann::json reports = nlohmann::json::array();
  for (const engine::ServiceReport& r : engine::ServiceReports::All()) {
    nlohmann::json entry = {{"kind", r.kind == engine::ServiceReport::Kind::Achievement ? "achievement" : "score"},
                            {"id", r.id}};
    if (r.kind == engine::ServiceReport::Kind::Score) entry["score"] = r.score;
    // A report without a status has had no answer yet and is listed as "pending".
    entry["status"] = r.status ? std::string(engine::StatusName(*r.status)) : "pending";
    reports.push_back(std::move(entry));
  }
  return reports;
}

}  // namespace swarmfire
