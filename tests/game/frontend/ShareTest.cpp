// Sharing and the link buttons: the boast texts in both languages, the link of each platform,
// the clipboard and its notice, and the address each link button opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/services/ShareSheet.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "game/frontend/AbridorLinkCrossPlataform.h"
#include "game/frontend/IrParaSite.h"
#include "game/frontend/ShareGameScript.h"
#include "game/frontend/ShareSettings.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

using engine::PlatformKind;

// Each test gets an empty in-memory save, an empty share sheet and its own world. The URL opener,
// language and platform are set on engine::System, outside the fixture, so they have to be put
// back after every test.
class ShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SavedData::OpenInMemory();
    engine::ShareSheet::Clear();
    // Stands in for the real opener: an address a button opens is appended to opened, in click
    // order, and no browser starts.
    engine::System::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    // The installed lambda holds this, so it has to go before the fixture is destroyed.
    engine::System::SetUrlOpener(nullptr);
    engine::System::OverrideLanguage("");
    engine::System::OverridePlatform(PlatformKind::Other);
  }
  // What the share button hands the share sheet.
  engine::ShareRequest Share() {
    // Emptying the sheet first keeps the count at exactly one when a test shares more than once,
    // as the clipboard test does.
    engine::ShareSheet::Clear();
    world.CreateObject("share").AddComponent<ShareGameScript>().Compartilhar();
    EXPECT_EQ(engine::ShareSheet::Shared().size(), 1u);
    return engine::ShareSheet::Shared().back();
  }

  engine::World world;
  std::vector<std::string> opened;
};

TEST_F(ShareTest, TheBoastIsInTheDevicesLanguageWithTheLifetimeEliminationsGrouped) {
  const std::string social = ShareSettings::kSocialPage;
  struct Case {
    const char* language;
    int kills;  // -1: a fresh install, nothing stored
    std::string text, subject, title;
  };
  // Only Portuguese selects the Portuguese texts; Spanish gets the English ones. Thousands are
  // grouped with dots in both languages, and 999 stays ungrouped. The Portuguese text puts four
  // spaces before the link, the English one three.
  for (const Case& c : {
           Case{"Portuguese", 1234567, "Eu ja eliminei 1.234.567 viruses, quantos você consegue? xD    " + social,
                "Swarmfire: Enxame de Vírus: baixe grátis agora!", "Swarmfire: Enxame de Vírus"},
           Case{"Portuguese", -1, "Eu ja eliminei 0 viruses, quantos você consegue? xD    " + social,
                "Swarmfire: Enxame de Vírus: baixe grátis agora!", "Swarmfire: Enxame de Vírus"},
           Case{"English", 1234567, "I already eliminated 1.234.567 viruses, how many can you? xD   " + social,
                "Swarmfire: Virus Swarm: download now for free!", "Swarmfire: Virus Swarm"},
           Case{"Spanish", 999, "I already eliminated 999 viruses, how many can you? xD   " + social,
                "Swarmfire: Virus Swarm: download now for free!", "Swarmfire: Virus Swarm"},
           Case{"English", -1, "I already eliminated 0 viruses, how many can you? xD   " + social,
                "Swarmfire: Virus Swarm: download now for free!", "Swarmfire: Virus Swarm"},
       }) {
    // Reopens the empty save for every row. Without it the 1234567 written by the first row would
    // still be there for the second, which expects 0.
    SetUp();
    engine::System::OverrideLanguage(c.language);
    // A count of -1 skips the write, so the key is absent instead of holding a zero.
    if (c.kills >= 0) Chaves::qtdKills.Gravar(c.kills);
    const engine::ShareRequest r = Share();
    EXPECT_EQ(r.text, c.text) << c.language << " " << c.kills;
    EXPECT_EQ(r.subject, c.subject) << c.language;
    EXPECT_EQ(r.title, c.title) << c.language;
    EXPECT_TRUE(r.targetPackage.empty() && r.targetClass.empty() && r.files.empty() && r.mimes.empty());
  }
}

TEST_F(ShareTest, TheSharedLinkIsTheStorePageOfThePhoneOrTheSocialPageElsewhere) {
  engine::System::OverrideLanguage("English");
  // The first entry spells out std::pair so that the element type can be deduced; the bare braces
  // after it rely on that.
  for (auto [platform, link] : {std::pair{PlatformKind::Android, ShareSettings::kStoreAndroid},
                                {PlatformKind::IPhone, ShareSettings::kStoreIos},
                                {PlatformKind::Other, ShareSettings::kSocialPage}}) {
    // SetUp leaves the language override alone, so the English set before the loop holds for all
    // three platforms.
    SetUp();
    engine::System::OverridePlatform(platform);
    const std::string text = Share().text;
    // Compares only the tail of the text: for a link of 20 characters, the last 23 must be three
    // spaces and the link. This also proves that nothing follows the link.
    EXPECT_EQ(text.substr(text.size() - std::string(link).size() - 3), std::string("   ") + link);
  }
}

TEST_F(ShareTest, TheTextGoesToTheClipboardAndANoticeSaysSo) {
  // SDL's clipboard works only while the video subsystem is up, so the first half of the test
  // starts it and the second half runs without it.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  engine::System::OverrideLanguage("Portuguese");
  Chaves::qtdKills.Gravar(42);
  const std::string text = Share().text;
  char* clipboard = SDL_GetClipboardText();
  EXPECT_EQ(std::string(clipboard), text);
  // SDL allocates the returned text, and the caller has to release it with SDL_free.
  SDL_free(clipboard);
  auto* headline = world.FindByName("ShareSheet.Headline");
  ASSERT_NE(headline, nullptr);
  EXPECT_EQ(headline->GetComponent<engine::Label>()->text(), "Texto copiado para a área de transferência");
  EXPECT_EQ(world.FindByName("ShareSheet.Text")->GetComponent<engine::Label>()->text(), text);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);

  engine::System::OverrideLanguage("English");
  Share();  // no clipboard without the video subsystem: the notice does not claim a copy
  EXPECT_EQ(world.FindByName("ShareSheet.Headline")->GetComponent<engine::Label>()->text(), "Could not copy the text");
  // 31 frames of 0.1 s add up to 3.1 s, by which time the notice must have removed itself.
  for (int i = 0; i < 31; ++i) world.Frame(0.1);
  EXPECT_EQ(world.FindByName(engine::ShareSheet::kNoticeName, true), nullptr) << "the notice stays";
}

TEST_F(ShareTest, LinkButtonsOpenTheirOwnAddressesTheStoreOneByPlatform) {
  auto& store = world.CreateObject("store").AddComponent<AbridorLinkCrossPlataform>();
  EXPECT_EQ(store.LinkAndroid, ShareSettings::kStoreAndroid);
  EXPECT_EQ(store.LinkIOS, ShareSettings::kStoreIos);
  // The defaults are replaced after they are checked, which proves that a click reads the fields
  // and not the constants.
  store.LinkAndroid = "https://example.org/android";
  store.LinkIOS = "https://example.org/ios";
  auto& site = world.CreateObject("site").AddComponent<IrParaSite>();
  EXPECT_EQ(site.URL, ShareSettings::kWebsite);
  for (PlatformKind platform : {PlatformKind::Android, PlatformKind::IPhone, PlatformKind::Other}) {
    // The platform changes after both buttons exist, so the store button has to look it up at each
    // click.
    engine::System::OverridePlatform(platform);
    store.CliqueBotao();
    site.GoToSite();
  }
  // Two entries per platform, store before site. On Other the store button falls back to the
  // Android link, whereas the share text uses the social page there.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/android", ShareSettings::kWebsite, "https://example.org/ios",
                                              ShareSettings::kWebsite, "https://example.org/android", ShareSettings::kWebsite}));
}

}  // namespace
}  // namespace swarmfire
