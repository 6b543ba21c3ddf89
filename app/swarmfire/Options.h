#pragma once
// The game program's command line: the project's test and automation interface.
#include <cstdint>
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
  std::string server;                // HOST:PORT; empty: a relay on this machine
  std::string probe;                 // reachability probe address; empty: the relay's /health
  bool offlineServices = false;
  bool adsFail = false;              // every advertisement fails to load
  std::string logLevel = "info";
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;  // screen coordinates
  std::string record;                 // write the session's input as a script here
  std::string platform = "desktop";   // the device kind to act as: desktop, android or iphone
  std::string storeId;                // the app's store id (rating link on Android); empty: built-in
  std::string storePage;              // the app's store page (rating link on iPhone); empty: built-in
};

struct ParsedOptions {
  Options options;
  int exitCode = -1;  // >= 0: exit at once with this code (help, or an error already printed)
};

ParsedOptions ParseOptions(int argc, char** argv);
/// Reads "WxH" (each 1..16384); false for anything else. Either output may be null.
bool ParseWindowSize(const std::string& text, int* width, int* height);
/// Splits "HOST:PORT" (port 1..65535); false for anything else. Either output may be null.
bool ParseServer(const std::string& text, std::string* host, std::uint16_t* port);
/// "" when --scene is empty or names a registered scene, else an error that lists the scenes.
std::string CheckScene(const Options& options);

}  // namespace swarmfire
