/*
 * Checks that cheat names are matched whole and without regard to ASCII case, both for names
 * passed in and for the one in the saved data, which is kept in memory here.
 */
#include <gtest/gtest.h>

#include "engine/store/SavedData.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"

namespace swarmfire {
namespace {

TEST(CheatNamesTest, StoredNameIsComparedUpperCased) {
  const struct {
    const char* name;
    // -1 stands for no match: a stray space, or one letter more or less, is enough to miss.
    int index;
  } cases[] = {
      {"KLIFT", 0},      {"klift", 0},       {"SuperChargedWing", 1},
      {"quickstorm", 2}, {"StayAwayPal", 3}, {"zeka", 4},
      {"Brix", 5},       {"blastKING", 6},   {"", -1},
      {" ZEKA", -1},     {"ZEKA ", -1},      {"BLASTKINGS", -1},
      {"KLIF", -1},      {"Zéka", -1},       {"DadereVeruz", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NomesCheat::Indice(c.name), c.index) << c.name;
    EXPECT_EQ(NomesCheat::EhCheat(c.name), c.index >= 0) << c.name;
  }
}

TEST(CheatNamesTest, UpperCaseTouchesOnlyAsciiLetters) {
  EXPECT_EQ(NomesCheat::EmMaiusculas("aZ09_é"), "AZ09_é");
  EXPECT_TRUE(NomesCheat::Igual("brix", NomesCheat::BRIX));
  EXPECT_FALSE(NomesCheat::Igual("brix", NomesCheat::ZEKA));
}

TEST(CheatNamesTest, StoredNameIsReadAtTheMomentOfTheTest) {
  engine::SavedData::OpenInMemory();
  EXPECT_FALSE(NomesCheat::NomeSalvoEhCheat());
  Chaves::name.Gravar("Klift");
  // A changed name takes effect with no reload in between, first to index 0 and then back to no
  // match.
  EXPECT_EQ(NomesCheat::IndiceDoNomeSalvo(), 0);
  Chaves::name.Gravar("Player");
  EXPECT_FALSE(NomesCheat::NomeSalvoEhCheat());
  engine::SavedData::Close();
}

}  // namespace
}  // namespace swarmfire
