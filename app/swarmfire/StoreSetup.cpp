#include "app/swarmfire/StoreSetup.h"

#include <filesystem>

#include "engine/services/LocalTestStore.h"
#include "engine/store/DataDirectory.h"

namespace swarmfire {

void OpenStore(const Options& options) {
  if (options.offlineServices) {
    engine::Store::Install(engine::LocalTestStore::Unavailable());
    return;
  }
  // What the test store shows on its confirmation; no price is ever charged.
  std::vector<engine::TestListing> listings = {{"coins500", "500 ZOvuri", "Test price: free"},
                                               {"coins1000", "1.000 ZOvuri", "Test price: free"},
                                               {"coins3000", "3.000 ZOvuri", "Test price: free"}};
  const std::filesystem::path dir =
      options.dataDir.empty() ? engine::DataDirectory::Default() : std::filesystem::path(options.dataDir);
  engine::Store::Install(dir.empty() ? engine::LocalTestStore::InMemory(std::move(listings))
                                     : engine::LocalTestStore::Open(dir, std::move(listings)));
}

}  // namespace swarmfire
