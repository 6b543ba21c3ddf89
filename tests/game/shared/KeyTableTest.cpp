/*
 * Checks the table of saved keys against an empty in-memory store: the names, their values when
 * absent, and the typed wrappers that read and write them. The fixture opens the store before a
 * test and closes it after, so a key written in one test is not there in the next. Access goes
 * through both the wrappers and SavedData itself, which shows that the two share one store and one
 * spelling of a key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/store/SavedData.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

class KeyTableTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SavedData::OpenInMemory(); }
  void TearDown() override { engine::SavedData::Close(); }
};

TEST_F(KeyTableTest, FreshStoreReadsEveryKeyAsAbsent) {
  std::set<std::string> seen;
  for (const EntradaChave& entrada : Chaves::Tabela()) {
    SCOPED_TRACE(entrada.nome);
    EXPECT_TRUE(seen.insert(entrada.nome).second) << "listed twice";
    EXPECT_FALSE(engine::SavedData::HasKey(entrada.nome));
    // The variant's alternative gives the key's type: index 0 is a 32-bit int, 1 a float, and the
    // rest a string.
    switch (entrada.ausente.index()) {
      case 0:
        EXPECT_EQ(engine::SavedData::GetInt(entrada.nome), std::get<std::int32_t>(entrada.ausente));
        break;
      case 1:
        EXPECT_EQ(engine::SavedData::GetFloat(entrada.nome), std::get<float>(entrada.ausente));
        break;
      default:
        EXPECT_EQ(engine::SavedData::GetString(entrada.nome), std::get<std::string>(entrada.ausente));
        break;
    }
  }
  // Adding or removing a key means changing this count as well.
  EXPECT_EQ(seen.size(), 49u);
  EXPECT_TRUE(engine::SavedData::Entries().empty()) << "reading must not write";
}

TEST_F(KeyTableTest, ComposedKeysAreConcatenatedWithoutSeparatorOrPadding) {
  const struct {
    std::string built, expected;
  } cases[] = {
      {Chaves::Own(3).nome(), "own3"},
      {Chaves::Own(0).nome(), "own0"},
      {Chaves::Own(12).nome(), "own12"},
      {Chaves::OwnT(2).nome(), "ownT2"},
      {Chaves::Perk("Granada").nome(), "perkGranada"},
      {Chaves::Perk("Life").nome(), "perkLife"},
      {Chaves::Tam("joystick").nome(), "tamjoystick"},
      {Chaves::PosicaoX("joystick").nome(), "joystickX"},
      {Chaves::PosicaoY("botaoTiro").nome(), "botaoTiroY"},
      {Chaves::Notifica(2).nome(), "not2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST_F(KeyTableTest, ComposedKeysReadAsAbsentOnAFreshStore) {
  EXPECT_EQ(Chaves::Own(7).Ler(), 0);
  EXPECT_EQ(Chaves::OwnT(7).Ler(), 0);
  EXPECT_EQ(Chaves::Notifica(1).Ler(), 0);
  EXPECT_FALSE(Chaves::Tam("botaoGranada").Existe());
  EXPECT_EQ(Chaves::PosicaoX("botaoGranada").Ler(), 0.0f);
}

TEST_F(KeyTableTest, TypedKeysReadWhatWasJustWrittenWithoutCaching) {
  // The copy is taken before the first write, yet reads 40 and then 55, so a key object holds no
  // value of its own.
  const Chaves::Int moedas = Chaves::Moedas;
  engine::SavedData::SetInt("Moedas", 40);
  EXPECT_EQ(moedas.Ler(), 40);
  Chaves::Moedas.Gravar(55);
  EXPECT_EQ(moedas.Ler(), 55);
  Chaves::tempoBoss.Gravar(12.5f);
  EXPECT_EQ(Chaves::tempoBoss.Ler(), 12.5f);
  Chaves::name.Gravar("Zeka");
  EXPECT_EQ(engine::SavedData::GetString("name"), "Zeka");
}

TEST_F(KeyTableTest, ExistenceOnlyFlagCountsAsSetWhateverItsValue) {
  EXPECT_FALSE(Chaves::tutoHorda.Existe());
  // Storing 0 still counts: Existe asks for the key, not for a nonzero value.
  Chaves::tutoHorda.Gravar(0);
  EXPECT_TRUE(Chaves::tutoHorda.Existe());
}

}  // namespace
}  // namespace swarmfire
