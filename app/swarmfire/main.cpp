#include <cstdio>
#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

#include "app/swarmfire/CacheFolder.h"
#include "app/swarmfire/GameServicesSetup.h"
#include "app/swarmfire/Options.h"
#include "app/swarmfire/Runner.h"
#include "app/swarmfire/SavedDataSetup.h"
#include "app/swarmfire/Script.h"
#include "app/swarmfire/StoreSetup.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/services/StorePlatform.h"
#include "engine/store/SavedData.h"
#include "game/scenes/Scenes.h"

int main(int argc, char** argv) {
  swarmfire::RegisterScenes();
  auto parsed = swarmfire::ParseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  swarmfire::Options& options = parsed.options;
  options.cacheDir = swarmfire::CacheFolder(options).string();
  engine::Log::Init(options.logLevel);

  if (std::string error = swarmfire::CheckScene(options); !error.empty()) {
    std::fprintf(stderr, "swarmfire: %s\n", error.c_str());
    return 2;
  }
  swarmfire::ScriptParse script;
  if (!options.script.empty()) {
    script = swarmfire::LoadScript(options.script);
    if (!script.error.empty()) {
      std::fprintf(stderr, "swarmfire: script %s: %s\n", options.script.c_str(), script.error.c_str());
      return 2;
    }
  }
  if (std::string error = swarmfire::CheckPrefs(options); !error.empty()) {
    std::fprintf(stderr, "swarmfire: %s\n", error.c_str());
    return 2;
  }
  // The databases open on helper threads while the window opens: the first frame waits for all.
  // The store is worded in the language known before the run applies --lang; read here, before
  // the window adds the desktop's own list.
  const std::string language = options.lang.empty() ? engine::System::Language() : options.lang;
  std::vector<std::future<void>> opening;
  for (auto open : {swarmfire::OpenSavedData, swarmfire::OpenGameServices})
    opening.push_back(std::async(std::launch::async, open, std::cref(options)));
  opening.push_back(std::async(std::launch::async, swarmfire::OpenStore, std::cref(options), std::cref(language)));
  auto awaitData = [&opening] {
    for (auto& open : opening) open.get();
  };
  int code = 1;
  try {
    swarmfire::Runner runner(options, std::move(script.steps), awaitData);
    code = runner.Run();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "swarmfire: %s (without a display, run with --headless)\n", e.what());
  }
  for (auto& open : opening)  // a window that failed to open did not wait for them
    if (open.valid()) open.wait();
  engine::Store::Install(nullptr);
  engine::SavedData::Close();
  return code;
}
