#include "RelayOptions.h"

#include <set>

#include <CLI/CLI.hpp>
#include <toml++/toml.h>

#include "engine/core/System.h"

namespace {

const std::set<std::string> kLogLevels = {"trace", "debug", "info", "warn", "error", "critical", "off"};

template <typename T>
bool ReadInteger(const toml::table& table, const char* key, T& out, long long min, long long max, std::string& error) {
  const toml::node* node = table.get(key);
  if (!node) return true;
  const auto value = node->value<long long>();
  if (!node->is_integer() || !value || *value < min || *value > max) {
    error = std::string("config: '") + key + "' must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = static_cast<T>(*value);
  return true;
}

bool ReadString(const toml::table& table, const char* key, std::string& out, std::string& error) {
  const toml::node* node = table.get(key);
  if (!node) return true;
  if (!node->is_string()) {
    error = std::string("config: '") + key + "' must be a string";
    return false;
  }
  out = *node->value<std::string>();
  return true;
}

}  // namespace

bool RelayOptions::LoadFile(const std::string& path, std::string& error) {
  toml::table table;
  try {
    table = toml::parse_file(path);
  } catch (const toml::parse_error& e) {
    error = "config: " + path + ": " + std::string(e.description());
    return false;
  }
  static const std::set<std::string> kKeys = {"bind", "port", "max-rooms", "max-peers", "peers-per-address",
                                              "peer-timeout-ms", "transform-tick-ms", "log-level", "metrics"};
  for (const auto& [key, _] : table) {
    if (!kKeys.contains(std::string(key.str()))) {
      error = "config: unknown key '" + std::string(key.str()) + "'";
      return false;
    }
  }
  return ReadString(table, "bind", relay.bindAddress, error) && ReadInteger(table, "port", relay.port, 0, 65535, error) &&
         ReadInteger(table, "max-rooms", relay.maxRooms, 1, 100000, error) &&
         ReadInteger(table, "max-peers", relay.maxPeers, 1, 4095, error) &&
         ReadInteger(table, "peers-per-address", relay.peersPerAddress, 1, 4095, error) &&
         ReadInteger(table, "peer-timeout-ms", relay.peerTimeoutMs, 500, 120000, error) &&
         ReadInteger(table, "transform-tick-ms", relay.transformTickMs, 1, 1000, error) &&
         ReadString(table, "log-level", logLevel, error) && ReadString(table, "metrics", metricsAddress, error);
}

bool RelayOptions::Parse(int argc, char** argv, std::string& error, bool& helpShown) {
  helpShown = false;
  // The file goes first so that flags given beside it win.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string path;
    if (arg == "--config" && i + 1 < argc) path = argv[i + 1];
    else if (arg.rfind("--config=", 0) == 0) path = arg.substr(9);
    if (!path.empty() && !LoadFile(path, error)) return false;
  }

  CLI::App app{"swarmfire-relay: the multiplayer relay server"};
  app.set_version_flag("--version", "swarmfire-relay " + engine::System::Version());
  std::string config;
  app.add_option("--config", config, "TOML file with any of the options below (flags win)");
  app.add_option("--bind", relay.bindAddress, "Address to listen on")->capture_default_str();
  app.add_option("--port", relay.port, "UDP port (0 picks a free one)")->capture_default_str();
  app.add_option("--max-rooms", relay.maxRooms, "Most rooms at once")->check(CLI::Range(1, 100000))->capture_default_str();
  app.add_option("--max-peers", relay.maxPeers, "Most connected clients")->check(CLI::Range(1, 4095))->capture_default_str();
  app.add_option("--peers-per-address", relay.peersPerAddress, "Most clients from one source address")
      ->check(CLI::Range(1, 4095))->capture_default_str();
  app.add_option("--peer-timeout-ms", relay.peerTimeoutMs, "Silence after which a client counts as gone")
      ->check(CLI::Range(500, 120000))->capture_default_str();
  app.add_option("--transform-tick-ms", relay.transformTickMs, "How often transforms are sent on, batched per client")
      ->check(CLI::Range(1, 1000))->capture_default_str();
  app.add_option("--log-level", logLevel, "trace, debug, info, warn, error, critical or off")->capture_default_str();
  app.add_option("--metrics", metricsAddress, "HOST:PORT for /health and /metrics; empty turns them off")->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    helpShown = true;
    error = app.help();
    return false;
  } catch (const CLI::CallForVersion& e) {
    helpShown = true;
    error = e.what();
    return false;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return false;
  }
  if (!kLogLevels.contains(logLevel)) {
    error = "unknown log level '" + logLevel + "'";
    return false;
  }
  return true;
}
