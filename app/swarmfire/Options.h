#pragma once
// The game program's command line: the project's test and automation interface.
#include <optional>
#include <string>
#include <vector>

namespace swarmfire {

struct Options {
  bool headless = false;
  std::string scene;                 // empty: the start-up scene
  std::optional<double> seconds;     // unscaled seconds since launch, then exit
  std::optional<uint32_t> seed;
  std::string dataDir;               // empty: the per-user data folder
  std::string cacheDir;              // empty: beside --data-dir, else the per-user cache folder
  std::string lang;                  // overrides the system language name
  std::string script;
  std::string dump;
  std::string screenshot;
  std::vector<std::string> prefs;    // KEY=type:value, written before the scene starts
  bool bot = false;
  std::string server;
  bool offlineServices = false;
  std::string logLevel = "info";
};

struct ParsedOptions {
  Options options;
  int exitCode = -1;  // >= 0: exit at once with this code (help, or an error already printed)
};

ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace swarmfire
