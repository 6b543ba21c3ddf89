#pragma once
// Copies of the game on one loopback relay, each headless in its own data folder, started in
// the online menu with a timed script; their dumps are read back by name.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/net/RelayChildren.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire::testing {

class OnlinePeers {
 public:
  OnlinePeers() : relay({"--metrics", "127.0.0.1:0"}) {}

  /// Starts a copy named `name` for `seconds` with `script`; extra shell words follow.
  void Start(const std::string& name, double seconds, const std::string& script, const std::string& extra = "") {
    using engine::test::Quoted;
    const std::filesystem::path data = folder.Path() / name;
    std::filesystem::create_directories(data);
    std::ofstream out(data / "script");
    for (std::size_t from = 0, at; from < script.size(); from = at + 4) {
      at = script.find("DUMP", from);
      out << script.substr(from, at == std::string::npos ? std::string::npos : at - from);
      if (at == std::string::npos) break;
      out << data.string();
    }
    out.close();
    const std::string args = "--scene OnlineMenu --log-level warn --seed " + std::to_string(++seed) + " --server 127.0.0.1:" +
                             std::to_string(relay.port) + " --probe http://127.0.0.1:" + std::to_string(relay.metricsPort) +
                             "/health --script " + Quoted((data / "script").string()) + " --dump " +
                             Quoted((data / "exit.json").string()) + " " + extra;
    runs.push_back(std::async(std::launch::async, [=] { return engine::test::RunGame(SWARMFIRE_BIN, data, seconds, args); }));
  }

  /// Waits for every copy; each must exit cleanly.
  void Finish() {
    for (auto& run : runs) {
      const auto result = run.get();
      EXPECT_EQ(result.exitCode, 0) << result.output;
    }
    runs.clear();
  }

  /// The dump `file` of copy `name` ("exit" for the one at exit), waiting for it up to `wait`.
  nlohmann::json Dump(const std::string& name, const std::string& file = "exit",
                      std::chrono::milliseconds wait = std::chrono::seconds(0)) const {
    const std::filesystem::path path = folder.Path() / name / (file + ".json");
    for (auto until = std::chrono::steady_clock::now() + wait;
         !std::filesystem::exists(path) && std::chrono::steady_clock::now() < until;)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in, nullptr, false);
  }

  /// What the dump says of a named object: its label's text, whether it is active, how many share the name.
  static std::string Text(const nlohmann::json& dump, const std::string& object) {
    return Field(dump, object).value("text", "");
  }
  static bool Active(const nlohmann::json& dump, const std::string& object) {
    return Field(dump, object).value("active", false);
  }
  static int Count(const nlohmann::json& dump, const std::string& object) { return Field(dump, object).value("count", 0); }

  engine::test::TempDirectory folder;
  Relay relay;

 private:
  static nlohmann::json Field(const nlohmann::json& dump, const std::string& object) {
    if (!dump.contains("objects") || !dump["objects"].contains(object)) return nlohmann::json::object();
    return dump["objects"][object];
  }

  std::vector<std::future<engine::test::GameRun>> runs;
  int seed = 0;
};

}  // namespace swarmfire::testing
