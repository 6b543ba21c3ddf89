/*
 * Feeds script text to ParseScript and file paths to LoadScript, then checks the timed steps or
 * the error that comes back. Both results carry an error string and a list of steps: an empty
 * error means success, and a refused script yields no steps at all. The parsing cases work on
 * strings in memory; just the loading case needs real files, which it makes in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/swarmfire/Script.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

TEST(ScriptTest, ParsesEveryActionSortedByTime) {
  auto parsed = ParseScript(
      "# comment\n"
      "at 2.5 stick -1 0.5\n"
      "\n"
      "at 1 key Space\n"
      "at 3 tap SpawnerInimigos.FecharTuto\n"
      "at 3 type Nome.txtNome Zé da Silva  \n"
      "at 4 dump out.json\n"
      "at 5 quit\r\n");
  // These two checks stop the test on failure, because the lines below index into the steps.
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.steps.size(), 6u);
  EXPECT_EQ(std::get<KeyAction>(parsed.steps[0].action).key, "Space");
  EXPECT_EQ(parsed.steps[0].line, 4);
  auto stick = std::get<StickAction>(parsed.steps[1].action);
  EXPECT_FLOAT_EQ(stick.x, -1);
  EXPECT_FLOAT_EQ(stick.y, 0.5f);
  // Two steps share the time 3 and must keep their written order, tap before type.
  EXPECT_EQ(std::get<TapAction>(parsed.steps[2].action).object, "SpawnerInimigos.FecharTuto");
  // The text is the rest of the line, inner and trailing spaces included.
  EXPECT_EQ(std::get<TypeAction>(parsed.steps[3].action).text, "Zé da Silva  ");
  EXPECT_EQ(std::get<DumpAction>(parsed.steps[4].action).file, "out.json");
  // This line ended in a carriage return and a newline; the return must not become part of the
  // action.
  EXPECT_TRUE(std::holds_alternative<QuitAction>(parsed.steps[5].action));
}

TEST(ScriptTest, RefusesMalformedLinesWithTheLineNumber) {
  struct Case { const char* text; const char* error; };
  for (Case c : {
           Case{"at 1 jump", "line 1: unknown action 'jump'"},
           {"at 1 quit\nstick 1 1", "line 2: expected 'at SECONDS ACTION ARGS'"},
           {"at -1 quit", "line 1: bad time '-1'"},
           {"at 1s quit", "line 1: bad time '1s'"},
           {"at nan quit", "line 1: bad time 'nan'"},
           {"\n\nat 1 stick 2 0", "line 3: stick axes must lie between -1 and 1"},
           {"at 1 stick 0", "line 1: stick needs two numbers X Y"},
           {"at 1 key Enter", "line 1: key needs a key name such as Space, Escape, Up or Return"},
           {"at 1 tap", "line 1: tap needs one object name"},
           {"at 1 tap a b", "line 1: tap needs one object name"},
           {"at 1 quit now", "line 1: quit takes no arguments"},
       }) {
    auto parsed = ParseScript(c.text);
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_TRUE(parsed.steps.empty());
  }
}

TEST(ScriptTest, AWordStartingWithAHashBeginsAComment) {
  auto parsed = ParseScript(
      "at 0.5 stick 1 0          # joystick axes\n"
      "at 1 type Nome.txtNome Alice   # the rest of the line\n"
      "at 2 type Nome.txtNome Team#1\n"
      "  # an indented comment\n"
      "at 3 quit\t# tab before\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.steps.size(), 4u);
  EXPECT_FLOAT_EQ(std::get<StickAction>(parsed.steps[0].action).y, 0);
  // The spaces in front of the comment go with it, unlike trailing spaces on a line without one.
  EXPECT_EQ(std::get<TypeAction>(parsed.steps[1].action).text, "Alice");
  EXPECT_EQ(std::get<TypeAction>(parsed.steps[2].action).text, "Team#1");
  EXPECT_TRUE(std::holds_alternative<QuitAction>(parsed.steps[3].action));
  // Comments are removed before arguments are counted, so the quit passes and the tap is left
  // without an object name.
  EXPECT_EQ(ParseScript("at 1 quit # now\nat 2 tap # nothing").error, "line 2: tap needs one object name");
}

TEST(ScriptTest, LoadsOnlyARegularFileOfSaneSize) {
  engine::test::TempDirectory folder;
  const std::string big = (folder.Path() / "big.txt").string();
  // 2 << 20 is 2097152 bytes, twice the limit. The temporary stream closes at the end of the
  // statement, so the file is complete before it is loaded.
  std::ofstream(big) << std::string(2 << 20, '#');
  const std::string good = (folder.Path() / "good.txt").string();
  std::ofstream(good) << "at 1 quit\n";
  struct Case { std::string path, error; };
  for (const Case& c : {
           Case{"/nonexistent/script.txt", "cannot read script '/nonexistent/script.txt'"},
           {"/dev/zero", "not a regular file"},
           {folder.Path().string(), "not a regular file"},
           {big, "larger than 1048576 bytes"},
           {good, ""},
       }) {
    // Reading /dev/zero never reaches an end, so this case finishes only if the kind of file is
    // checked before its content is read.
    const auto loaded = LoadScript(c.path);
    EXPECT_EQ(loaded.error, c.error) << c.path;
    EXPECT_EQ(loaded.steps.size(), c.error.empty() ? 1u : 0u) << c.path;
  }
}

}  // namespace
}  // namespace swarmfire
