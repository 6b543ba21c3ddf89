/*
 * Fills the relay's settings from a TOML file and the command line, then checks the result. One
 * table of whole-number options drives both sources, so a range or a name changed there holds for
 * file and flags alike. Parse loads the file first, lets CLI11 write the flags over it, and only
 * then checks the log level and the addresses, whichever source they came from. Failures come back
 * as text in error.
 */
#include "RelayOptions.h"

#include <arpa/inet.h>

#include <functional>
#include <set>
#include <vector>

#include <CLI/CLI.hpp>
#include <toml++/toml.h>

#include "StatusServer.h"
#include "engine/core/System.h"

namespace {

// The game's --log-level accepts the same names.
const std::set<std::string> kLogLevels = {"trace", "debug", "info", "warn", "error", "off"};

// One whole-number option, the same from a flag or from the file.
struct IntegerOption {
  const char* name;
  const char* help;
  // Both ends are allowed values.
  long long min, max;
  std::function<long long()> get;
  std::function<void(long long)> set;
};

// Ties an option to a field of any integer type. Both lambdas keep a reference to the field, so
// the option must not outlive the struct that holds it. The narrowing cast in the setter relies on
// the caller having checked min and max, which must fit T.
template <typename T>
IntegerOption Integer(const char* name, const char* help, T& field, long long min, long long max) {
  return {name, help, min, max, [&field] { return static_cast<long long>(field); }, [&field](long long v) { field = static_cast<T>(v); }};
}

// Adding a line here is enough to give an option its flag, its file key, its range check and its
// help text.
std::vector<IntegerOption> IntegerOptions(engine::net::RelayConfig& r) {
  return {
      Integer("port", "UDP port (0 picks a free one)", r.port, 0, 65535),
      Integer("max-rooms", "Most rooms at once", r.maxRooms, 1, 100000),
      Integer("max-peers", "Most connected clients", r.maxPeers, 1, 4095),
      Integer("peers-per-address", "Most clients from one source address", r.peersPerAddress, 1, 4095),
      Integer("peer-timeout-ms", "Silence after which a client counts as gone", r.peerTimeoutMs, 500, 120000),
      Integer("transform-tick-ms", "How often transforms are sent on, batched per client", r.transformTickMs, 1, 1000),
      Integer("max-queued-bytes", "Reliable bytes waiting for a client's acknowledgement before it is cut off", r.maxQueuedBytes,
              64 * 1024, 1LL << 30),
      Integer("max-queued-messages", "Reliable messages waiting for a client's acknowledgement before it is cut off",
              r.maxQueuedMessages, 16, 1000000),
      Integer("max-half-open", "Most connection attempts waiting for the client's acknowledgement", r.maxHalfOpen, 1, 4095),
      Integer("half-open-per-address", "Most such attempts from one source address", r.halfOpenPerAddress, 1, 4095),
      Integer("log-summary-ms", "How often counted drops and refusals are summed up in the log", r.logSummaryMs, 100, 3600000),
  };
}

std::string RangeText(const IntegerOption& o) {
  return "a whole number from " + std::to_string(o.min) + " to " + std::to_string(o.max);
}

// A missing key is fine and leaves out at its earlier value; only a value of another type fails.
// What the string says is checked later, in Parse.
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

// Rejects unknown keys before storing anything, so a misspelt name is reported rather than
// ignored. Values are then stored one by one as they pass, so a failure further on leaves the
// earlier ones changed.
bool RelayOptions::LoadFile(const std::string& path, std::string& error) {
  toml::table table;
  try {
    table = toml::parse_file(path);
  } catch (const toml::parse_error& e) {
    error = "config: " + path + ":" + std::to_string(e.source().begin.line) + ":" + std::to_string(e.source().begin.column) +
            ": " + std::string(e.description());
    return false;
  }
  const std::vector<IntegerOption> integers = IntegerOptions(relay);
  std::set<std::string> keys = {"bind", "log-level", "metrics"};
  for (const IntegerOption& o : integers) keys.insert(o.name);
  for (const auto& [key, _] : table) {
    if (!keys.contains(std::string(key.str()))) {
      error = "config: unknown key '" + std::string(key.str()) + "'";
      return false;
    }
  }
  for (const IntegerOption& o : integers) {
    const toml::node* node = table.get(o.name);
    if (!node) continue;
    const auto value = node->value<long long>();
    // value() may also convert a float such as 30.0, so is_integer is what keeps the file to true
    // whole numbers. With port = 70000 the range test fails and the message names 0 to 65535.
    if (!node->is_integer() || !value || *value < o.min || *value > o.max) {
      error = std::string("config: '") + o.name + "' must be " + RangeText(o);
      return false;
    }
    o.set(*value);
  }
  return ReadString(table, "bind", relay.bindAddress, error) && ReadString(table, "log-level", logLevel, error) &&
         ReadString(table, "metrics", metricsAddress, error);
}

bool RelayOptions::Parse(int argc, char** argv, std::string& error, bool& helpShown) {
  helpShown = false;
  // The file goes first so that flags given beside it win.
  for (int i = 1; i < argc; ++i) {
    // Both spellings are recognised: "--config relay.toml" takes the next argument, and
    // "--config=relay.toml" drops the nine characters of "--config=".
    const std::string arg = argv[i];
    std::string path;
    if (arg == "--config" && i + 1 < argc) path = argv[i + 1];
    else if (arg.rfind("--config=", 0) == 0) path = arg.substr(9);
    if (!path.empty() && !LoadFile(path, error)) return false;
  }

  CLI::App app{"swarmfire-relay: the multiplayer relay server"};
  app.set_version_flag("--version", "swarmfire-relay " + engine::System::Version());
  // The file has already been loaded above; the option is declared so that CLI11 accepts the flag
  // and lists it in the help.
  std::string config;
  app.add_option("--config", config, "TOML file with any of the options below (flags win)");
  app.add_option("--bind", relay.bindAddress, "IPv4 address to listen on")->capture_default_str();
  // The defaults shown by --help are the values held at this moment, so they include what a file
  // has set.
  for (const IntegerOption& o : IntegerOptions(relay)) {
    app.add_option_function<long long>(std::string("--") + o.name, o.set, o.help)
        ->check(CLI::Range(o.min, o.max))
        ->default_str(std::to_string(o.get()));
  }
  app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off")->capture_default_str();
  app.add_option("--metrics", metricsAddress, "HOST:PORT for /health and /metrics; empty turns them off")->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version text travel in error as well; helpShown tells the caller that this is not a
    // failure.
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
  // Checked after both sources are merged, since the file's string was tested only for its type.
  if (!kLogLevels.contains(logLevel)) {
    error = "unknown log level '" + logLevel + "' (trace, debug, info, warn, error or off)";
    return false;
  }
  in_addr scratch{};
  if (inet_pton(AF_INET, relay.bindAddress.c_str(), &scratch) != 1) {
    error = "--bind: '" + relay.bindAddress + "' is not an IPv4 address";
    return false;
  }
  std::string host;
  std::uint16_t port = 0;
  // Only the verdict matters here: host and port are dropped, and StatusServer::Start splits the
  // address again. An empty address means no status server and skips the check.
  if (!metricsAddress.empty() && !StatusServer::ParseAddress(metricsAddress, host, port, error)) {
    error = "--metrics: " + error;
    return false;
  }
  return true;
}
