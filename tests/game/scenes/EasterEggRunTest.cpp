// The mini game and the share panel through the program's own flags, script and dump.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire::testing {
namespace {

// Plays timed scripts against the real program and compares the state dumped midway with the state
// at the end. Each test works in a fresh folder and hands its script to LaunchGame, which returns
// the final dump; only then are the midway dumps loaded through Read. A dump that was never
// written makes the parse throw, which fails the test. The script times and the expected states
// hang together, so moving a tap or key means checking the dumps after it.
nlohmann::json Read(const std::filesystem::path& path) { return nlohmann::json::parse(std::ifstream(path)); }

TEST(EasterEggRun, FiveLogoTapsOpenTheMiniGameWhoseCountdownIgnoresJumpsAndAFallEndsIt) {
  engine::test::TempDirectory folder;
  const auto four = folder.Path() / "four.json", counting = folder.Path() / "counting.json",
             before = folder.Path() / "before.json", over = folder.Path() / "over.json";
  // Clicks on the logo itself, which shows no button.
  std::string script;
  // Press and release are a tenth of a second apart: i = 3 gives 1.6 and 1.7, just ahead of the
  // dump at 1.8. The digit is pasted after "1.", so i = 5 would write 1.10, back among the first
  // taps.
  for (int i = 0; i < 4; ++i)
    script += "at 1." + std::to_string(2 * i) + " pointer down 0 640 165\nat 1." + std::to_string(2 * i + 1) +
              " pointer up 0 640 165\n";
  script += "at 1.8 dump " + four.string() + "\n" +
            "at 1.9 pointer down 0 700 140\nat 1.95 pointer up 0 700 140\n"
            "at 2.4 dump " + counting.string() + "\n" +
            // Jumps in the countdown would lift the weightless ship into the ceiling.
            "at 2.5 key Space\nat 4.0 key Space\nat 5.0 key Space\n"
            "at 5.4 dump " + before.string() + "\n" +
            "at 8.0 dump " + over.string() + "\n" +
            "at 8.5 key Escape\n";
  auto end = LaunchGame(folder.Path(), folder.Path() / "data", "Main", script, 9, "easter-egg",
                        "--lang English --pref loteria=int:1 --pref skinAtual=int:4");
  // Four taps must leave the menu up, which proves that the fifth, at 1.9, is the one that counts.
  EXPECT_EQ(Read(four)["scene"], "Main");

  auto c = Read(counting);
  EXPECT_EQ(c["scene"], "EasterEgg");
  EXPECT_EQ(c["objects"]["ScriptPlayerEasterEgg.txtCountDown"]["text"], "3!");
  EXPECT_TRUE(c["objects"]["ScriptPlayerEasterEgg.TelaGamePlay"]["active"].get<bool>());
  EXPECT_FALSE(c["objects"]["ScriptPlayerEasterEgg.TelaGameOver"]["active"].get<bool>());
  EXPECT_EQ(c["tags"].value("easter", 0), 1);
  const std::string message = c["objects"]["EasterEggText"]["text"];
  EXPECT_FALSE(message.empty());

  auto b = Read(before);
  // The last of the three jumps came at 5.0, so by this dump at 5.4 none of them has ended the
  // game.
  EXPECT_FALSE(b["statics"]["ScriptPlayerEasterEgg.GameOverEaster"].get<bool>());
  EXPECT_EQ(b["tags"].value("portal", 0), 0);  // no obstacle before play begins

  auto o = Read(over);
  EXPECT_TRUE(o["statics"]["ScriptPlayerEasterEgg.GameOverEaster"].get<bool>());
  EXPECT_EQ(o["statics"]["ScriptPlayerEasterEgg.Pontos"], 0);
  EXPECT_TRUE(o["objects"]["ScriptPlayerEasterEgg.TelaGameOver"]["active"].get<bool>());
  EXPECT_FALSE(o["objects"]["ScriptPlayerEasterEgg.TelaGamePlay"]["active"].get<bool>());
  EXPECT_EQ(o["objects"]["ScriptPlayerEasterEgg.txtPontoGameOver"]["text"], "0");

  EXPECT_EQ(end["scene"], "Main");  // the back key
  // No --pref sets Moedas, so the key would be here only if the run had stored it.
  EXPECT_FALSE(end["prefs"].contains("Moedas")) << "the mini game pays nothing";
}

TEST(EasterEggRun, TheSharePanelCopiesTheBoastAndTheBackKeyClosesIt) {
  engine::test::TempDirectory folder;
  const auto shared = folder.Path() / "shared.json";
  auto end = LaunchGame(folder.Path(), folder.Path() / "data", "Main",
                        "at 1 tap SharePanel.Abrir\nat 1.5 tap ShareGameScript.Compartilhar\nat 2 dump " + shared.string() +
                            "\nat 2.5 key Escape\n",
                        3, "share", "--lang Portuguese --pref loteria=int:1 --pref qtdKills=int:1234567");
  // Dumped at 2, before the back key at 2.5, so the panel is still open here and closed only in
  // the end dump.
  auto s = Read(shared);
  EXPECT_TRUE(s["objects"]["SharePanel"]["active"].get<bool>());
  EXPECT_EQ(s["objects"]["ShareSheet.Text"]["text"],
            "Eu ja eliminei 1.234.567 viruses, quantos você consegue? xD    https://mastodon.social/@swarmfire");
  EXPECT_FALSE(end["objects"]["SharePanel"]["active"].get<bool>());
  EXPECT_EQ(end["scene"], "Main");
}

}  // namespace
}  // namespace swarmfire::testing
