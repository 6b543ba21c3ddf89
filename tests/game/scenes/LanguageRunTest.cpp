// Every scene in both languages from its first frame: a Portuguese launch and a Spanish one (any
// other language reads English) must share no text but those the two languages write alike.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace {

// Words Portuguese writes as English does: the title, the coin's name, loanwords both use, the
// pause and close marks and the multiplier's "x", and the names printed on keys and pad buttons
// (the settings' key list).
const std::set<std::string> kWordsOfBothLanguages = {
    "SWARMFIRE", "ZOvuri", "MENU", "COMBO", "ONLINE", "ARENA", "Arena", "OK", "X",      "II",    "x",    "JOYSTICK",
    "A",         "B",      "G",    "H",    "Y",    "F",     "Alt",    "Enter", "Back",  "Start", "Pause", "Escape", "Tab", "Shift"};

// True when every run of letters in `text` (accented Latin letters included; symbols such as
// "▼" are no letters) is one of those words.
bool ReadsTheSameInBoth(const std::string& text) {
  std::string word;
  auto wordIsShared = [&] {
    const bool shared = word.empty() || kWordsOfBothLanguages.count(word) > 0;
    word.clear();
    return shared;
  };
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    const bool letter = code < 0x80 ? std::isalpha(static_cast<int>(code)) != 0
                                    : code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
    if (letter) word.append(text, i, length);
    else if (!wordIsShared()) return false;
    i += length;
  }
  return wordIsShared();
}

std::set<std::string> TextsOf(const nlohmann::json& dump) {
  std::set<std::string> texts;
  for (const auto& t : dump["texts"]) texts.insert(t["text"].get<std::string>());
  return texts;
}

// The dump of `scene`'s first frame, with `--lang lingua` unless it is empty.
nlohmann::json FirstFrame(const std::filesystem::path& folder, const std::string& scene, const std::string& lingua) {
  return swarmfire::testing::LaunchGame(folder, folder / ("data-" + lingua), scene, "", 0, scene + "-" + lingua,
                                        lingua.empty() ? "" : "--lang " + lingua);
}

TEST(LanguageRun, EverySceneShowsItsTextsInTheDevicesLanguageFromTheFirstFrame) {
  ASSERT_TRUE(ReadsTheSameInBoth("500 ZOvuri"));
  ASSERT_FALSE(ReadsTheSameInBoth("Points: 0"));  // the score label before the first kill
  ASSERT_TRUE(ReadsTheSameInBoth("⚠ ▼ 0.00% "));

  for (const char* scene : {"Loading", "Main", "Game", "GameExtreme", "Training", "GameBoss", "GameHorda", "OnlineMenu",
                            "OnlineHorda", "OnlineArena", "EasterEgg"}) {
    SCOPED_TRACE(scene);
    engine::test::TempDirectory folder;
    const nlohmann::json portuguese = FirstFrame(folder.Path(), scene, "Portuguese");
    const nlohmann::json spanish = FirstFrame(folder.Path(), scene, "Spanish");
    ASSERT_EQ(portuguese["frames"], 1);
    const std::set<std::string> english = TextsOf(spanish);
    // Shown or not yet: pause panels, tutorials, end panels and notices are laid out already.
    EXPECT_FALSE(portuguese["texts"].empty());
    for (const auto& t : portuguese["texts"]) {
      const std::string text = t["text"];
      if (english.count(text)) {
        EXPECT_TRUE(ReadsTheSameInBoth(text)) << t["object"] << " reads \"" << text << "\" in both";
      }
    }
  }
}

// The device's language, without --lang, from the locale environment the game starts in.
class DeviceLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [name, value] : saved_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
  }
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  std::string ScoreLabel() {
    engine::test::TempDirectory folder;
    return FirstFrame(folder.Path(), "Game", "")["objects"]["Pontuacao.txtPontos"]["text"];
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DeviceLanguage, PortugueseLocalesAndDesktopsReadPortugueseAndOthersEnglish) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) Set(name, nullptr);
  Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(ScoreLabel(), "Pontos: 0");
  Set("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(ScoreLabel(), "Points: 0");
  // No language in the environment: the desktop's own list (SDL reads LANGUAGE here).
  Set("LANG", "C");
  Set("LANGUAGE", "pt_PT:en");
  EXPECT_EQ(ScoreLabel(), "Pontos: 0");
  Set("LANGUAGE", "es");
  EXPECT_EQ(ScoreLabel(), "Points: 0");
}

}  // namespace
