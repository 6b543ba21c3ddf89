#include "app/swarmfire/Options.h"

#include <CLI/CLI.hpp>

namespace swarmfire {

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  CLI::App app{"Swarmfire: shoot the swarm before it reaches you."};
  app.add_flag("--headless", o.headless, "Run without a window or sound, at a fixed 1/60 s per frame");
  app.add_option("--scene", o.scene, "Start in this scene instead of the start-up scene");
  app.add_option("--seconds", o.seconds, "Exit after this many seconds since launch (unscaled)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", o.seed, "Seed of the random generator");
  app.add_option("--data-dir", o.dataDir, "Folder of the saved data");
  app.add_option("--cache-dir", o.cacheDir, "Folder of the art kept between runs (default: DATA-DIR/cache with --data-dir, else the per-user cache folder)");
  app.add_option("--lang", o.lang, "System language name to report (Portuguese, English, ...)");
  app.add_option("--script", o.script, "Timed input file: 'at SECONDS ACTION ARGS' per line");
  app.add_option("--dump", o.dump, "Write run state as JSON to this file at exit");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at exit");
  app.add_option("--pref", o.prefs, "Write saved data before the scene starts: KEY=int:5, KEY=float:1.5, KEY=string:TEXT");
  app.add_flag("--bot", o.bot, "Let the autopilot fly and shoot");
  app.add_option("--server", o.server, "Multiplayer relay HOST:PORT (default: one on this machine)");
  app.add_flag("--offline-services", o.offlineServices, "Make the game-services platform unavailable");
  app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    parsed.exitCode = app.exit(e);
    if (parsed.exitCode != 0) parsed.exitCode = 2;
  }
  return parsed;
}

}  // namespace swarmfire
