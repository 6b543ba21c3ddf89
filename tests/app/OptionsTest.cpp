/*
 * Checks how command lines are read and refused, inside the test process and without starting a
 * game. Parse builds an argv from plain strings, runs ParseOptions on it and hands back the result
 * together with what was printed. An exit code of -1 means the program may go on, 0 that the
 * request is already answered, and 2 that the input was refused. Server addresses and scene names
 * are also checked by direct calls, and the scene check needs RegisterScenes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/swarmfire/Options.h"
#include "game/scenes/Scenes.h"

namespace swarmfire {
namespace {

struct Parsed {
  ParsedOptions parsed;
  std::string out, err;
};

// Takes its arguments by value because argv points into these strings: they must be writable, and
// the vector must not change once the pointers are taken.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "swarmfire");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  // gtest allows one capture per stream at a time, so both are ended again before returning;
  // otherwise the next call would abort.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Parsed result{ParseOptions(static_cast<int>(argv.size()), argv.data()), "", ""};
  result.out = testing::internal::GetCapturedStdout();
  result.err = testing::internal::GetCapturedStderr();
  return result;
}

TEST(OptionsTest, RefusesValuesThatWouldRunForeverOrUseTheRealFolder) {
  struct Case { std::vector<std::string> args; const char* message; };
  // A nan compares false with everything, so a run waiting for its time to reach nan would never
  // end; inf is never reached either.
  for (const Case& c : {
           Case{{"--seconds", "nan"}, "finite number of seconds"},
           {{"--seconds", "-nan"}, "finite number of seconds"},
           {{"--seconds", "inf"}, "finite number of seconds"},
           {{"--seconds", "-1"}, "finite number of seconds"},
           {{"--seconds", "soon"}, "--seconds"},
           {{"--data-dir", ""}, "must name a folder"},
       }) {
    const Parsed p = Parse(c.args);
    EXPECT_EQ(p.parsed.exitCode, 2) << c.args[1];
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    EXPECT_LT(p.err.size(), 300u) << p.err;  // says what is wrong, not a 309-digit bound
  }
  // Zero is a valid length, and exponents are read too: 1e3 is 1000 seconds.
  for (const char* seconds : {"0", "2.5", "1e3"}) {
    const Parsed p = Parse({"--seconds", seconds, "--data-dir", "d"});
    EXPECT_EQ(p.parsed.exitCode, -1) << seconds << p.err;
  }
}

TEST(OptionsTest, TheRelayIsHostAndPortAndTheProbeAWebAddress) {
  // Port 65536 is one more than 16 bits can hold, while 65535 is accepted further down. In 73x0
  // the number must not be cut off at the x and taken as 73.
  for (const char* bad : {"relay", "relay:", ":7350", "relay:0", "relay:65536", "relay:73x0", "relay:-1"}) {
    const Parsed p = Parse({"--server", bad});
    EXPECT_EQ(p.parsed.exitCode, 2) << bad;
    EXPECT_NE(p.err.find("HOST:PORT"), std::string::npos) << p.err;
  }
  // The first has no scheme at all, the other two have one that is not for the web.
  for (const char* bad : {"127.0.0.1:9350/health", "file:///etc/passwd", "ftp://relay/health"}) {
    const Parsed p = Parse({"--probe", bad});
    EXPECT_EQ(p.parsed.exitCode, 2) << bad;
    EXPECT_NE(p.err.find("http://"), std::string::npos) << p.err;
  }
  std::string host;
  std::uint16_t port = 0;
  ASSERT_TRUE(ParseServer("10.0.0.5:7350", &host, &port));
  EXPECT_EQ(host, "10.0.0.5");
  EXPECT_EQ(port, 7350);
  const Parsed p = Parse({"--server", "relay.lan:65535", "--probe", "https://relay.lan/health"});
  EXPECT_EQ(p.parsed.exitCode, -1) << p.err;
  EXPECT_EQ(p.parsed.options.probe, "https://relay.lan/health");
}

TEST(OptionsTest, VersionComesFromTheBuild) {
  const Parsed p = Parse({"--version"});
  EXPECT_EQ(p.parsed.exitCode, 0);
  // The literals are joined at compile time, so SWARMFIRE_VERSION must be defined as a quoted
  // string.
  EXPECT_EQ(p.out, "swarmfire " SWARMFIRE_VERSION "\n");
}

TEST(OptionsTest, AnUnknownSceneIsAnErrorThatListsTheScenes) {
  RegisterScenes();
  Options options;
  // An empty string means the scene is fine, and the default options pass. Names are
  // case-sensitive: "Game" is found, "game" is not.
  EXPECT_EQ(CheckScene(options), "");
  options.scene = "Game";
  EXPECT_EQ(CheckScene(options), "");
  options.scene = "game";
  const std::string error = CheckScene(options);
  EXPECT_NE(error.find("no scene named 'game'"), std::string::npos) << error;
  for (const char* name : {"Startup", "Game", "Gallery"}) EXPECT_NE(error.find(name), std::string::npos) << error;
}

}  // namespace
}  // namespace swarmfire
