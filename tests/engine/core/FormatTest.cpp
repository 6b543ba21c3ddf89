/*
 * Pins the exact texts and roundings of the number, time and language helpers through small tables
 * of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/System.h"

namespace engine {
namespace {

// Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2; values just beside a half go
// to the nearest.
TEST(FormatTest, RoundsHalvesToEven) {
  struct Case { double in; int64_t out; };
  for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {0, 0}})
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(RoundToInt(12345.5f), 12346);
}

TEST(FormatTest, GroupsThousandsWithPoints) {
  struct Case { int64_t in; const char* out; };
  for (Case c : {Case{0, "0"}, {999, "999"}, {1000, "1.000"}, {12500, "12.500"}, {1234567, "1.234.567"},
                 {-1234, "-1.234"}, {2147483647, "2.147.483.647"}})
    EXPECT_EQ(FormatGrouped(c.in), c.out);
  EXPECT_EQ(FormatGrouped(1234566.5f), "1.234.566");  // the float half rounds to even
}

TEST(FormatTest, TwoDecimalPattern) {
  EXPECT_EQ(FormatTwoDecimals(1.25f, '.'), "1.25");
  EXPECT_EQ(FormatTwoDecimals(1.0f, '.'), "1.00");
  // Below one the leading zero is left out.
  EXPECT_EQ(FormatTwoDecimals(0.5f, '.'), ".50");
  EXPECT_EQ(FormatTwoDecimals(0.0f, '.'), ".00");
  EXPECT_EQ(FormatTwoDecimals(12.75f, ','), "12,75");
}

TEST(FormatTest, TimeTexts) {
  struct Case { float in; const char* minutes; const char* clock; };
  // Seconds are cut, not rounded: 9.99 shows as 09 and 7.9 as 07. They are padded to two digits,
  // while minutes are not.
  for (Case c : {Case{75.4f, "1 m 15 s", "1:15"}, {9.99f, "0 m 09 s", "0:09"}, {0, "0 m 00 s", "0:00"},
                 {125.7f, "2 m 05 s", "2:05"}, {210, "3 m 30 s", "3:30"}, {7.9f, "0 m 07 s", "0:07"}}) {
    EXPECT_EQ(FormatMinutesSeconds(c.in), c.minutes);
    EXPECT_EQ(FormatClock(c.in), c.clock);
  }
}

TEST(FormatTest, LanguageFromLocale) {
  // The language part decides, with or without a country and encoding; the plain "C" locale falls
  // back to English.
  EXPECT_EQ(LanguageFromLocale("pt_BR.UTF-8"), "Portuguese");
  EXPECT_EQ(LanguageFromLocale("pt"), "Portuguese");
  EXPECT_EQ(LanguageFromLocale("en_US.UTF-8"), "English");
  EXPECT_EQ(LanguageFromLocale("es_ES"), "Spanish");
  EXPECT_EQ(LanguageFromLocale("C"), "English");
  EXPECT_EQ(LanguageFromLocale(""), "English");
}

}  // namespace
}  // namespace engine
