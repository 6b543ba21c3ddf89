/*
 * Turns the command line into an Options value. ParseOptions binds the options to fields of one
 * ParsedOptions and hangs validators on those with a fixed form; a validator returns an empty
 * string to accept and a message to refuse. ParseWindowSize and ParseServer double as such checks
 * when called with null outputs. CheckScene is a separate step, because it compares the name with
 * the scene registry and not with a pattern. A caller looks at exitCode first: -1 means go on, 0
 * or more means leave.
 */
#include "app/swarmfire/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace swarmfire {

namespace {

// NaN compares false with everything, so a plain range check lets it through to run forever.
const CLI::Validator kSeconds(
    [](std::string& text) {
      double value = 0;
      // Infinity would satisfy value >= 0, so isfinite has to refuse it; 0 itself is accepted.
      const bool ok = CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value >= 0;
      return ok ? std::string() : "must be a finite number of seconds, 0 or more";
    },
    "SECONDS");

// An empty folder name would quietly fall back to the real per-user folder.
const CLI::Validator kFolder([](std::string& text) { return text.empty() ? "must name a folder" : ""; }, "DIR");

// Store ids are reverse domain names; anything else would change the link's meaning.
const CLI::Validator kStoreId(
    [](std::string& text) {
      static const char* kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";
      // The search also returns npos for an empty text, so emptiness needs its own test.
      const bool ok = !text.empty() && text.find_first_not_of(kAllowed) == std::string::npos;
      return ok ? std::string() : "must be a store id such as org.example.game (letters, digits, '.', '_')";
    },
    "ID");
const CLI::Validator kStorePage(
    [](std::string& text) {
      // rfind from position 0 can match only at the start. The prefix is 8 characters long, so a
      // size above 8 demands something after it.
      const bool ok = text.rfind("https://", 0) == 0 && text.size() > 8 &&
                      text.find_first_of(" \t\n\r\"'<>") == std::string::npos;
      return ok ? std::string() : "must be an https:// address without spaces or quotes";
    },
    "URL");

}  // namespace

bool ParseWindowSize(const std::string& text, int* width, int* height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The count must be exactly 3: "1600x900" fills w, x and h, "1600x" stops at 2, and in
  // "1600x900p" the trailing character fills rest and makes it 4.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  // Beyond any real display, and far from overflowing SDL's arithmetic.
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  // The outputs are written only after the checks pass, so a refused text leaves the caller's
  // values alone.
  if (width) *width = w;
  if (height) *height = h;
  return true;
}

bool ParseServer(const std::string& text, std::string* host, std::uint16_t* port) {
  // The last colon splits, so a host may hold colons itself: "::1:7350" gives "::1" and 7350.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string digits = text.substr(colon + 1);
  // At most five digits keep std::stol from overflowing, and the digits-only test refuses the sign
  // or blanks it would accept. 70000 gets through here and fails the range check below.
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const long value = std::stol(digits);
  if (value < 1 || value > 65535) return false;
  if (host) *host = text.substr(0, colon);
  if (port) *port = static_cast<std::uint16_t>(value);
  return true;
}

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  // CLI11 writes through references into parsed, which therefore has to outlive the parse; an
  // option that is not given keeps the default of its field.
  Options& o = parsed.options;
  std::string windowSize;
  CLI::App app{"Swarmfire: shoot the swarm before it reaches you."};
  app.set_version_flag("--version", "swarmfire " + engine::System::Version());
  app.add_flag("--headless", o.headless, "Run without a window or sound, at a fixed 1/60 s per frame");
  app.add_option("--scene", o.scene, "Start in this scene instead of the start-up scene");
  app.add_option("--seconds", o.seconds, "Exit after this many seconds since launch (unscaled)")
      ->check(kSeconds);
  app.add_option("--seed", o.seed, "Seed of the random generator");
  app.add_option("--data-dir", o.dataDir, "Folder of the saved data")->check(kFolder);
  app.add_option("--cache-dir", o.cacheDir, "Folder of the art kept between runs (default: DATA-DIR/cache with --data-dir, else the per-user cache folder)")
      ->check(kFolder);
  app.add_option("--lang", o.lang, "System language name to report (Portuguese, English, ...)");
  app.add_option("--script", o.script, "Timed input file: 'at SECONDS ACTION ARGS' per line");
  app.add_option("--dump", o.dump, "Write run state as JSON to this file at exit");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at exit");
  app.add_option("--pref", o.prefs, "Write saved data before the scene starts: KEY=int:5, KEY=float:1.5, KEY=string:TEXT");
  app.add_flag("--bot", o.bot, "Let the autopilot fly and shoot");
  app.add_option("--server", o.server, "Multiplayer relay HOST:PORT (default: one on this machine)")
      ->check(CLI::Validator(
          [](std::string& text) { return ParseServer(text, nullptr, nullptr) ? "" : "expected HOST:PORT, such as 10.0.0.5:7350"; },
          "HOST:PORT"));
  app.add_option("--probe", o.probe, "Address the online menu's reachability probe asks (default: the relay's /health)")
      ->check(CLI::Validator(
          [](std::string& text) {
            return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0 ? "" : "expected an http:// or https:// address";
          },
          "URL"));
  app.add_flag("--offline-services", o.offlineServices, "Make the game-services platform unavailable");
  app.add_flag("--ads-fail", o.adsFail, "Let every advertisement fail to load (also under --offline-services)");
  app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  app.add_flag("--fullscreen", o.fullscreen, "Start in borderless fullscreen (F11 or Alt+Enter toggles it)");
  app.add_option("--window", windowSize, "Window size WxH in screen coordinates (at least 800x450)")
      ->check(CLI::Validator(
          [](std::string& text) { return ParseWindowSize(text, nullptr, nullptr) ? "" : "expected WxH, such as 1600x900"; },
          "WxH"));
  app.add_option("--record", o.record, "Write the session's input to this file as a --script, seed and options in its header");
  app.add_option("--platform", o.platform, "Act as this device for store links: desktop, android or iphone")
      ->check(CLI::IsMember({"desktop", "android", "iphone"}));
  app.add_option("--store-id", o.storeId, "The app's store id, for the rating link on Android")->check(kStoreId);
  app.add_option("--store-page", o.storePage, "The app's store page, for the rating link on iPhone")
      ->check(kStorePage);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive as exceptions too. app.exit prints their text or the error and
    // returns 0 for those two; the various error codes of CLI11 all become 2.
    parsed.exitCode = app.exit(e);
    if (parsed.exitCode != 0) parsed.exitCode = 2;
  }
  // The validator has already accepted this text, so the result needs no check. Without --window
  // the string is empty and the default size stays.
  if (!windowSize.empty()) ParseWindowSize(windowSize, &o.windowWidth, &o.windowHeight);
  return parsed;
}

std::string CheckScene(const Options& options) {
  if (options.scene.empty() || engine::SceneRegistry::Find(options.scene)) return "";
  std::string names;
  for (const engine::SceneInfo& scene : engine::SceneRegistry::All()) names += (names.empty() ? "" : ", ") + scene.name;
  return "no scene named '" + options.scene + "'; the scenes are: " + names;
}

}  // namespace swarmfire
