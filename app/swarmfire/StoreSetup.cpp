/*
 * Installs one of three stores: an unavailable one, one held in memory or one opened on a folder.
 * The offline option is tested first, so it wins over any data folder.
 */
#include "app/swarmfire/StoreSetup.h"

#include <filesystem>
#include <string>

#include "engine/services/LocalTestStore.h"
#include "engine/store/DataDirectory.h"

namespace swarmfire {

void OpenStore(const Options& options, const std::string& language) {
  if (options.offlineServices) {
    engine::Store::Install(engine::LocalTestStore::Unavailable());
    return;
  }
  // What the test store shows on its confirmation; no price is ever charged.
  const std::string price = language == "Portuguese" ? "Preço de teste: grátis" : "Test price: free";
  std::vector<engine::TestListing> listings = {
      {"coins500", "500 ZOvuri", price}, {"coins1000", "1.000 ZOvuri", price}, {"coins3000", "3.000 ZOvuri", price}};
  const std::filesystem::path dir =
      options.dataDir.empty() ? engine::DataDirectory::Default() : std::filesystem::path(options.dataDir);
  // A folder named in the options is never empty here, so the in-memory store is reached only when
  // Default() yields an empty path.
  engine::Store::Install(dir.empty() ? engine::LocalTestStore::InMemory(std::move(listings))
                                     : engine::LocalTestStore::Open(dir, std::move(listings)));
}

}  // namespace swarmfire
