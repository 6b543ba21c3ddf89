/*
 * Checks the rules by which saved records, totals, balances and levels may change. The
 * table-driven tests set a stored value through a key, call one rule, then compare both its result
 * and what the key reads afterwards, since a rule that reports a refusal must also leave the store
 * as it was. The record tests reopen the store for each row; the others overwrite their value or
 * carry it from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/store/SavedData.h"
#include "game/shared/Chaves.h"
#include "game/shared/RegrasSalvas.h"

namespace swarmfire {
namespace {

class RecordRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SavedData::OpenInMemory(); }
  void TearDown() override { engine::SavedData::Close(); }
};

TEST_F(RecordRulesTest, HigherRecordReplacesOnlyWhenStrictlyHigher) {
  const struct {
    std::optional<std::int32_t> stored;
    std::int32_t run;
    bool replaced;
  } cases[] = {
      {std::nullopt, 1, true}, {std::nullopt, 0, false}, {100, 101, true}, {100, 100, false}, {100, 99, false},
  };
  for (const auto& c : cases) {
    // A fresh store per row is what makes nullopt mean an absent key; otherwise the second row
    // would find the 1 saved by the first.
    engine::SavedData::OpenInMemory();
    if (c.stored) Chaves::Recorde.Gravar(*c.stored);
    EXPECT_EQ(RegrasSalvas::GuardarSeMaior(Chaves::Recorde, c.run), c.replaced) << c.run;
    EXPECT_EQ(Chaves::Recorde.Ler(), c.replaced ? c.run : c.stored.value_or(0));
    // Scoring 0 with no record must not create the key, which the value alone would not show, as
    // it reads 0 either way.
    EXPECT_EQ(Chaves::Recorde.Existe(), c.replaced || c.stored.has_value());
  }
}

TEST_F(RecordRulesTest, SurvivalRecordReplacesWhenAtLeastAsHigh) {
  const struct {
    std::optional<float> stored;
    float match;
    bool replaced;
  } cases[] = {
      {std::nullopt, 0.0f, true}, {30.5f, 30.5f, true}, {30.5f, 31.0f, true},
      {30.5f, 30.25f, false},     {30.5f, NAN, false},
  };
  for (const auto& c : cases) {
    engine::SavedData::OpenInMemory();
    if (c.stored) Chaves::recordeOnlineHorda.Gravar(*c.stored);
    // A NaN fails the comparison and is refused, so 30.5 stays. Unlike the strict rule above, a 0
    // with no record is saved and creates the key.
    EXPECT_EQ(RegrasSalvas::GuardarSeAoMenosIgual(Chaves::recordeOnlineHorda, c.match), c.replaced) << c.match;
    EXPECT_EQ(Chaves::recordeOnlineHorda.Ler(), c.replaced ? c.match : c.stored.value_or(0.0f));
    // Holds for each row: the first saves its 0, and the others start with a stored value.
    EXPECT_TRUE(Chaves::recordeOnlineHorda.Existe());
  }
}

TEST_F(RecordRulesTest, BossTimeReplacesWhenLowerOrWhenStoredIsZero) {
  const struct {
    std::optional<float> stored;
    float time;
    bool replaced;
  } cases[] = {
      {std::nullopt, 42.0f, true},  // no key
      {0.0f, 42.0f, true},          // a stored 0 is no record
      {20.0f, 19.5f, true},        {20.0f, 20.0f, false}, {20.0f, 25.0f, false},
      {20.0f, INFINITY, false},    {0.0f, NAN, false},
  };
  for (const auto& c : cases) {
    engine::SavedData::OpenInMemory();
    if (c.stored) Chaves::tempoBoss.Gravar(*c.stored);
    // Against a stored 20, 19.5 wins while an equal or infinite time does not. NaN is refused even
    // where 0 means no record.
    EXPECT_EQ(RegrasSalvas::GuardarSeMenorOuZero(Chaves::tempoBoss, c.time), c.replaced) << c.time;
    EXPECT_EQ(Chaves::tempoBoss.Ler(), c.replaced ? c.time : c.stored.value_or(0.0f));
  }
}

TEST_F(RecordRulesTest, TotalsOnlyGrowAndStopAtTheLargestInt) {
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::qtdKills, 1), 1);
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::qtdKills, 40), 41);
  // The result is the total after the call, so an ignored negative amount gives 41 back.
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::qtdKills, -10), 41);
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::qtdKills, 0), 41);
  EXPECT_EQ(Chaves::qtdKills.Ler(), 41);

  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  Chaves::ArenaKills.Gravar(kMax - 2);
  // Two below the limit plus 5 would overflow; the sum is held at the limit instead.
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::ArenaKills, 5), kMax);
  EXPECT_EQ(RegrasSalvas::Somar(Chaves::ArenaKills, 1), kMax);
}

TEST_F(RecordRulesTest, SpendingNeedsTheWholeAmountAndNeverGoesBelowZero) {
  const struct {
    std::int32_t balance, price;
    bool spent;
    std::int32_t after;
  } cases[] = {
      {500, 500, true, 0}, {499, 500, false, 499}, {1000, 250, true, 750}, {10, -5, false, 10}, {0, 1, false, 0},
  };
  for (const auto& c : cases) {
    Chaves::Moedas.Gravar(c.balance);
    // A negative price is refused, since subtracting -5 would raise a balance of 10 to 15.
    EXPECT_EQ(RegrasSalvas::Gastar(Chaves::Moedas, c.price), c.spent) << c.balance << " - " << c.price;
    EXPECT_EQ(Chaves::Moedas.Ler(), c.after);
  }
}

TEST_F(RecordRulesTest, PerkChargesGrowByPurchaseAndShrinkByOnePerUse) {
  const Chaves::Int granada = Chaves::Perk("Granada");
  EXPECT_FALSE(RegrasSalvas::Gastar(granada, 1));
  RegrasSalvas::Somar(granada, 1);
  RegrasSalvas::Somar(granada, 1);
  EXPECT_TRUE(RegrasSalvas::Gastar(granada, 1));
  EXPECT_TRUE(RegrasSalvas::Gastar(granada, 1));
  EXPECT_FALSE(RegrasSalvas::Gastar(granada, 1));
  EXPECT_EQ(granada.Ler(), 0);
}

TEST_F(RecordRulesTest, UpgradeLevelsStopAtFive) {
  // The key starts absent, which reads as level 0, so the first raise gives 1 and the fifth
  // reaches the limit.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(RegrasSalvas::SubirNivel(Chaves::speed));
    EXPECT_EQ(Chaves::speed.Ler(), i);
  }
  EXPECT_FALSE(RegrasSalvas::SubirNivel(Chaves::speed));
  EXPECT_EQ(Chaves::speed.Ler(), 5);
  Chaves::shot.Gravar(9);  // damaged data is not raised further
  EXPECT_FALSE(RegrasSalvas::SubirNivel(Chaves::shot));
  EXPECT_EQ(Chaves::shot.Ler(), 9);
}

}  // namespace
}  // namespace swarmfire
