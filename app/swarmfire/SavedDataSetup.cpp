/*
 * Opens the saved data and writes the --pref entries into it, in command-line order. CheckPrefs
 * only parses them and has to run first, because OpenSavedData looks at no errors. Without a
 * folder to use, the data lives in memory.
 */
#include "app/swarmfire/SavedDataSetup.h"


#include "engine/store/DataDirectory.h"
#include "engine/store/PrefOption.h"
#include "engine/store/SavedData.h"

namespace swarmfire {

std::string CheckPrefs(const Options& options) {
  for (const std::string& pref : options.prefs) {
    std::string error;
    if (!engine::PrefOption::Parse(pref, error)) return error;
  }
  return "";
}

void OpenSavedData(const Options& options) {
  std::filesystem::path dir = options.dataDir.empty() ? engine::DataDirectory::Default() : std::filesystem::path(options.dataDir);
  if (dir.empty())
    engine::SavedData::OpenInMemory();
  else
    engine::SavedData::Open(dir);
  for (const std::string& pref : options.prefs) engine::PrefOption::Apply(pref, engine::SavedData::Store());
}

}  // namespace swarmfire
