// Pickups and specials in the classic run and in training, through the program's own flags,
// script and dump.
#include <gtest/gtest.h>

#include "tests/game/scenes/LaunchGame.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire::testing {
namespace {

// Two charges go in through perkGranada, and one press of G at 1 s must leave a stored 1 by the
// dump at 1.5 s. The counter and its label must agree on 4 at that moment, while the dynamite
// label, with no charge given, shows 0.
TEST(PowerUpRun, CheatNameForcesShieldsAndAGrenadePerkIsThrownWithG) {
  engine::test::TempDirectory folder;
  auto dump = LaunchGame(folder.Path(), folder.Path() / "data", "Game", "at 1 key G\n", 1.5, "powerup-game",
                         "--pref name=string:StayAwayPal --pref tutorial=int:1 --pref perkGranada=int:2");
  EXPECT_EQ(dump["tags"].value("shield", 0), 4);
  EXPECT_EQ(dump["statics"]["SpawnerBonus.qtdBonus"], 4);
  EXPECT_EQ(dump["statics"]["PlayerControl.qtdGranadas"], 4);
  EXPECT_EQ(dump["objects"]["PlayerControl.txtNumGranada"]["text"], "4");
  EXPECT_EQ(dump["objects"]["PlayerControl.txtNumDina"]["text"], "0");
  EXPECT_EQ(dump["prefs"]["perkGranada"]["value"], 1);
  // Presence in the dump is enough here; the contents of these objects are not compared.
  for (const char* name : {"PlayerControl.LancarGranada", "PlayerControl.ExplodirDina", "PlayerControl.slFire",
                           "DesativadorShield.slTimer", "PlayerControl.forceShield", "SpawnerBonus"})
    EXPECT_TRUE(dump["objects"].contains(name)) << name;
  for (const char* name : {"DesativadorShield.isShield", "DesativadorShield.timer", "DesativadorShield.timerOficial"})
    EXPECT_TRUE(dump["statics"].contains(name)) << name;
}

TEST(PowerUpRun, TrainingHoldsTenOrbitingPickupsAndItsDynamiteBlastHidesTheNearOnes) {
  engine::test::TempDirectory folder;
  const std::string dir = folder.Path().string();
  // The run yields two snapshots: lit.json at 1 s, half a second after the tap, while the blast is
  // still on, and the returned dump at 4 s, when it must be over.
  auto dump = LaunchGame(folder.Path(), folder.Path() / "data", "Training",
                         "at 0.5 tap PlayerControl.ExplodirDina\nat 1 dump " + dir + "/lit.json\n", 4, "powerup-training",
                         "--pref perkDina=int:1");
  // The run itself writes lit.json, so it can be read only after LaunchGame returns.
  auto lit = nlohmann::json::parse(std::ifstream(dir + "/lit.json"));
  EXPECT_TRUE(lit["statics"]["PlayerControl.explodindoDina"].get<bool>());
  EXPECT_EQ(lit["objects"]["PlayerControl.txtNumDina"]["text"], "4");
  EXPECT_FALSE(dump["statics"]["PlayerControl.explodindoDina"].get<bool>());
  EXPECT_FALSE(dump["statics"]["VelocidadeInimigos.GameOver"].get<bool>());
  EXPECT_EQ(dump["scene"], "Training");
  auto pickups = [](const nlohmann::json& d) {
    int n = 0;
    // A tag with no entry in the dump counts as 0, so the sum works on either snapshot.
    for (const char* tag : {"FireSpeed", "FireBall", "BombPickUp", "Granada", "life", "ammo", "Dina", "shield"})
      n += d["tags"].value(tag, 0);
    return n;
  };
  EXPECT_EQ(pickups(lit), 10);
  // Three of the ten share this tag, which leaves seven for the other seven tags together.
  EXPECT_EQ(lit["tags"].value("BombPickUp", 0), 3);
  EXPECT_LT(pickups(dump), 10);  // the blast at the ship hid the targets it reached, for 3 s
}

}  // namespace
}  // namespace swarmfire::testing
