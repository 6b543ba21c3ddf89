#include <gtest/gtest.h>

#include "app/swarmfire/Script.h"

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
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.steps.size(), 6u);
  EXPECT_EQ(std::get<KeyAction>(parsed.steps[0].action).key, "Space");
  EXPECT_EQ(parsed.steps[0].line, 4);
  auto stick = std::get<StickAction>(parsed.steps[1].action);
  EXPECT_FLOAT_EQ(stick.x, -1);
  EXPECT_FLOAT_EQ(stick.y, 0.5f);
  EXPECT_EQ(std::get<TapAction>(parsed.steps[2].action).object, "SpawnerInimigos.FecharTuto");
  EXPECT_EQ(std::get<TypeAction>(parsed.steps[3].action).text, "Zé da Silva  ");
  EXPECT_EQ(std::get<DumpAction>(parsed.steps[4].action).file, "out.json");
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
  EXPECT_EQ(LoadScript("/nonexistent/script.txt").error, "cannot read script '/nonexistent/script.txt'");
}

}  // namespace
}  // namespace swarmfire
