// The shop through the program, as a player uses it: a coin pack bought on the test store's
// confirmation, then a skin, a trail and an upgrade; offline, the store is not there at all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace {

TEST(ShopRun, CoinPackThenSkinTrailAndUpgradeAreBoughtAndKept) {
  engine::test::TempDirectory folder;
  const auto data = folder.Path() / "data";
  const std::string script =
      "at 0.3 tap Loja.Abrir\nat 0.4 tap Loja.Aba.Moedas\nat 0.5 tap Pack.1.000\nat 0.7 tap TestStore.Buy\n"
      "at 0.8 tap Loja.Aba.Skins\nat 0.9 tap Skin1\nat 1.0 tap Loja.Aba.Trails\nat 1.1 tap Trail1\n"
      "at 1.2 tap Loja.Aba.Upgrades\nat 1.3 tap Upgrade.speed.Comprar\n";
  auto dump = swarmfire::testing::LaunchGame(folder.Path(), data, "Main", script, 1.6, "shop", "--pref loteria=int:1");
  EXPECT_EQ(dump["prefs"]["Moedas"]["value"], 1000 - 300 - 250 - 50);
  EXPECT_EQ(dump["prefs"]["skinAtual"]["value"], 1);
  EXPECT_EQ(dump["prefs"]["trailAtual"]["value"], 1);
  EXPECT_EQ(dump["prefs"]["speed"]["value"], 1);
  EXPECT_EQ(dump["objects"]["Skin1.txtValor"]["text"], "Using");
  EXPECT_EQ(dump["objects"]["Upgrade.speed.txtPreco"]["text"], "150");

  // The next launch finds nothing pending: the pack was credited once.
  auto again = swarmfire::testing::LaunchGame(folder.Path(), data, "Main", "", 0.5, "again", "--pref loteria=int:1");
  EXPECT_EQ(again["prefs"]["Moedas"]["value"], 400);
}

TEST(ShopRun, OfflineTheCoinPacksOpenNoConfirmation) {
  engine::test::TempDirectory folder;
  auto dump = swarmfire::testing::LaunchGame(folder.Path(), folder.Path() / "data", "Main",
                                             "at 0.3 tap Loja.Abrir\nat 0.4 tap Loja.Aba.Moedas\nat 0.5 tap Pack.500\n",
                                             1, "offline", "--offline-services --pref loteria=int:1");
  EXPECT_FALSE(dump["objects"].contains("TestStore"));
  EXPECT_EQ(dump["prefs"].value("Moedas", nlohmann::json::object()).value("value", 0), 0);
}

}  // namespace
