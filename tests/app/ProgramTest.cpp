// The game program as tests and tools drive it: flags, scripts and dumps, in child runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

namespace fs = std::filesystem;
using engine::test::GameRun;
using engine::test::Quoted;
using engine::test::TempDirectory;

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD, what a dump shows for a byte that is not UTF-8

// The short default time suits tests that only look at starting up and ending. `workDir` matters
// when a script writes to relative paths.
GameRun Launch(const fs::path& dataDir, const std::string& args, double seconds = 0.1,
            const fs::path& workDir = {}) {
  return engine::test::RunGame(SWARMFIRE_BIN, dataDir, seconds, args, workDir);
}

// Returns the path already quoted, so a call can stand right inside an argument string. Binary
// mode and the immediate close leave exactly these bytes on disk for the child.
std::string Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return Quoted(file.string());
}

// With exceptions off, a missing or broken file gives a discarded value instead of a throw, so
// tests can check is_discarded and print the run's output.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(ProgramTest, BothProgramsAnswerVersion) {
  struct Case { const char* program; std::string expected; };
  for (const Case& c : {Case{SWARMFIRE_BIN, "swarmfire " SWARMFIRE_VERSION "\n"},
                        Case{SWARMFIRE_RELAY_BIN, "swarmfire-relay " SWARMFIRE_VERSION "\n"}}) {
    // Started directly rather than through Launch, as the relay is a different program. Only
    // standard output comes through the pipe, so the version has to be printed there.
    FILE* pipe = popen((Quoted(c.program) + " --version").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char text[256] = {};
    const size_t n = fread(text, 1, sizeof text - 1, pipe);
    // pclose waits for the child and returns its wait status, from which WEXITSTATUS takes the
    // exit code. The text must be read before this, since the pipe is gone afterwards.
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << c.program;
    EXPECT_EQ(std::string(text, n), c.expected);
  }
}

TEST(ProgramTest, DumpReplacesBytesThatAreNotUtf8) {
  TempDirectory folder;
  struct Case { const char* name; std::string args; std::string dataDir; };
  // Each case brings in bytes that break UTF-8 in its own way. \xff and \xfe never occur in it,
  // \xc3 needs a continuation byte but meets "=", and \xe9 needs two but meets a space or the line
  // end. The script files are written while this array is built, before the first run.
  const Case cases[] = {
      {"saved string", "--pref " + Quoted("name=string:\xff"), "data"},
      {"saved key", "--pref " + Quoted("k\xc3=int:1"), "data"},
      {"data-dir path", "", "data-\xfe"},
      {"tap name in the log", "--script " + Write(folder.Path() / "tap.txt", "at 0 tap \xff\xfe\n"), "data"},
      {"type text in the log", "--script " + Write(folder.Path() / "type.txt", "at 0 type No\xe9 caf\xe9\n"), "data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dump = folder.Path() / "dump.json";
    // Without this, a run that wrote no dump would pass on the file left by the case before.
    fs::remove(dump);
    const GameRun run = Launch(folder.Path() / c.dataDir, c.args + " --dump " + Quoted(dump.string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto json = ReadJson(dump);
    ASSERT_FALSE(json.is_discarded()) << run.output;
    // dump() leaves non-ASCII characters as raw UTF-8 by default, so the three bytes of the
    // replacement can be found in its text.
    EXPECT_NE(json.dump().find(kReplacement), std::string::npos);
  }
}

TEST(ProgramTest, AFailedDumpOrScreenshotIsAnErrorAndTheRunGoesOn) {
  TempDirectory folder;
  const fs::path dump = folder.Path() / "at-exit.json";
  struct Case { const char* name; std::string args; };
  // /dev/full opens normally and then fails each write as if the disk were full, so this covers
  // errors that show up only while writing or flushing.
  for (const Case& c : {
           Case{"dump at exit", "--dump /dev/full"},
           {"dump into a folder", "--dump " + Quoted(folder.Path().string())},
           {"scripted dump", "--script " + Write(folder.Path() / "s.txt", "at 0 dump /dev/full\n") + " --dump " +
                                 Quoted(dump.string())},
           {"screenshot", "--screenshot /dev/full --dump " + Quoted(dump.string())},
       }) {
    SCOPED_TRACE(c.name);
    fs::remove(dump);
    const GameRun run = Launch(folder.Path() / "data", c.args);
    // Exit code 1 stands for a run that took place but could not write its output; 2 is kept for
    // input refused beforehand.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.find("screenshot written"), std::string::npos) << run.output;
    // Only the last two cases also ask for a dump to a good path. That it parses shows the run
    // went on to its end after the failure.
    if (c.args.find(dump.string()) != std::string::npos) {
      EXPECT_FALSE(ReadJson(dump).is_discarded()) << run.output;
    }
  }
}

TEST(ProgramTest, BadInputIsRefusedBeforeTheRunAndTouchesNoSavedData) {
  TempDirectory folder;
  struct Case { const char* name; std::string args; std::string message; };
  for (const Case& c : {
           Case{"bad script line", "--script " + Write(folder.Path() / "bad.txt", "at 0 stick 0 0\nat 1 fly away\n"),
                "line 2: unknown action 'fly'"},
           {"endless script", "--script /dev/zero", "script /dev/zero: not a regular file"},
           {"folder as script", "--script " + Quoted(folder.Path().string()), "not a regular file"},
           {"unknown scene", "--scene Nowhere", "no scene named 'Nowhere'; the scenes are: Loading, Main, Game, GameExtreme, Training"},
           {"float nan", "--pref f=float:nan", "\"nan\" is not a finite number"},
           {"float inf", "--pref f=float:inf", "\"inf\" is not a finite number"},
       }) {
    SCOPED_TRACE(c.name);
    const fs::path data = folder.Path() / "data";
    const GameRun run = Launch(data, c.args, 5);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(data));
  }
}

TEST(ProgramTest, PrefsAreWrittenBeforeTheSceneAndABadOneWritesNothing) {
  TempDirectory folder;
  const fs::path data = folder.Path() / "data", dump = folder.Path() / "dump.json";
  ASSERT_EQ(Launch(data, "--pref Moedas=int:5 --pref name=string:Ana").exitCode, 0);
  // The first pref is valid and the second is not, as 5.0 is no int. Moedas must stay at 5 rather
  // than become 9, so all prefs have to be checked before one is stored.
  const GameRun refused = Launch(data, "--pref Moedas=int:9 --pref speed=int:5.0");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.output.find("5.0"), std::string::npos) << refused.output;
  // Launched without prefs, so the dump shows what the earlier launches left on disk.
  ASSERT_EQ(Launch(data, "--dump " + Quoted(dump.string())).exitCode, 0);
  auto prefs = ReadJson(dump)["prefs"];
  EXPECT_EQ(prefs["Moedas"]["value"], 5);
  EXPECT_EQ(prefs["Moedas"]["type"], "int");
  EXPECT_EQ(prefs["name"]["value"], "Ana");
  EXPECT_FALSE(prefs.contains("speed"));
}

TEST(ProgramTest, DumpAtExitDescribesTheRun) {
  TempDirectory folder;
  const fs::path dump = folder.Path() / "dump.json";
  const GameRun run = Launch(folder.Path() / "data", "--seed 5 --dump " + Quoted(dump.string()), 600);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto json = ReadJson(dump);
  EXPECT_EQ(json["scene"], "Main");  // through the loading screen
  EXPECT_NEAR(json["time"].get<double>(), 600, 0.02);
  for (const char* key : {"frames", "statics", "prefs", "tags", "objects", "reports", "log"})
    EXPECT_TRUE(json.contains(key)) << key;
}

// The script shown in the README, taken from it, so the example keeps working as written.
std::string ReadmeScript() {
  std::ifstream in(SWARMFIRE_README);
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  // Finds the first bare code fence whose text begins with "at ". The 4 skips three backticks and
  // the newline: with the fence at 100 and the closing one at 150, the script is the 46 characters
  // from 104. A language tag on the fence, or another first word, means no match and an empty
  // string.
  const size_t start = readme.find("```\nat ");
  if (start == std::string::npos) return "";
  const size_t end = readme.find("```", start + 4);
  return readme.substr(start + 4, end - start - 4);
}

TEST(ProgramTest, TheReadmeScriptRunsAsWritten) {
  TempDirectory folder;
  const std::string script = ReadmeScript();
  // Fails early if no script was found in the README or if it was cut off before its last step.
  ASSERT_NE(script.find("at 9.0 quit"), std::string::npos) << script;
  // Runs inside the temporary folder because the script dumps to the relative path state.json. The
  // limit of 20 seconds leaves room for its own quit at 9.0.
  const GameRun run = Launch(folder.Path() / "data", "--scene Gallery --script " + Write(folder.Path() / "s.txt", script),
                          20, folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("script:"), std::string::npos) << run.output;
  const auto state = ReadJson(folder.Path() / "state.json");
  ASSERT_FALSE(state.is_discarded()) << run.output;
  EXPECT_EQ(state["scene"], "Gallery");
}

// What a launch keeps on disk (art, text) gives the next launch the very same picture, though
// that one reads it back, side by side, instead of drawing it.
TEST(ProgramTest, ASecondLaunchDrawsTheFirstOnesPictureFromWhatItKept) {
  TempDirectory folder;
  const fs::path data = folder.Path() / "data";
  std::string pictures[2];
  // Both runs use the same data folder, so the first fills the cache and the second starts with
  // it.
  for (std::string& picture : pictures) {
    const fs::path shot = folder.Path() / "shot.png";
    const GameRun run = Launch(data, "--scene Game --seed 7 --screenshot " + Quoted(shot.string()), 0.5);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(shot, std::ios::binary);
    picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The second run must write its own picture; if it wrote none, the read would give an empty
    // string and the comparison would fail.
    fs::remove(shot);
  }
  size_t kept = 0;
  // Counts files at any depth; folders add 0.
  for (const auto& entry : fs::recursive_directory_iterator(data / "cache")) kept += entry.is_regular_file();
  EXPECT_GT(kept, 10u);
  EXPECT_TRUE(fs::exists(data / "cache" / "fonts-r1.txt"));  // the fonts the first one looked up
  // Two empty strings would also be equal, so the first picture must hold something.
  ASSERT_FALSE(pictures[0].empty());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary pictures on a mismatch.
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

}  // namespace
}  // namespace swarmfire
