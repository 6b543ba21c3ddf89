#include <cstdio>
#include <future>
#include <stdexcept>

#include "app/swarmfire/CacheFolder.h"
#include "app/swarmfire/GameServicesSetup.h"
#include "app/swarmfire/Options.h"
#include "app/swarmfire/Runner.h"
#include "app/swarmfire/SavedDataSetup.h"
#include "app/swarmfire/Script.h"
#include "app/swarmfire/StoreSetup.h"
#include "engine/core/Log.h"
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
  // The databases open on a helper thread while the window opens: the first frame waits for both.
  auto data = std::async(std::launch::async, [&options] {
    std::string error = swarmfire::OpenSavedData(options);
    if (error.empty()) {
      swarmfire::OpenGameServices(options);
      swarmfire::OpenStore(options);
    }
    return error;
  });
  int code = 1;
  try {
    swarmfire::Runner runner(options, std::move(script.steps), [&data] { return data.get(); });
    code = runner.Run();
  } catch (const swarmfire::SavedDataError& e) {
    std::fprintf(stderr, "swarmfire: %s\n", e.what());
    code = 2;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "swarmfire: %s (without a display, run with --headless)\n", e.what());
  }
  if (data.valid()) data.wait();  // a window that failed to open did not wait for it
  engine::Store::Install(nullptr);
  engine::SavedData::Close();
  return code;
}
