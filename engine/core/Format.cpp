/*
 * Turns numbers and durations into display text, rounding or flooring to integers first so the
 * digits come from exact values. Two rounding rules are in use: RoundToInt and the float
 * FormatGrouped send halves to the even neighbour, while FormatTwoDecimals sends them away from
 * zero.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {

int64_t RoundHalfEven(double value) {
  double lower = std::floor(value);
  double diff = value - lower;
  double r = lower;
  // Also holds below zero: −2.5 has lower −3 and diff 0.5, and −3 is odd, so it becomes −2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
  return static_cast<int64_t>(r);
}

int RoundToInt(float value) { return static_cast<int>(RoundHalfEven(value)); }

std::string FormatGrouped(int64_t value) {
  // Negating as unsigned gives the right magnitude even for the smallest int64_t, which has no
  // positive counterpart.
  std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // With 1234567 the remaining count is 6 at i = 1 and 3 at i = 4, giving 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string FormatGrouped(float value) { return FormatGrouped(RoundHalfEven(value)); }

std::string FormatTwoDecimals(float value, char decimalSeparator) {
  // Halves away from zero on the float's exact value, as the "#.00" pattern does.
  int64_t hundredths = static_cast<int64_t>(std::llround(static_cast<double>(value) * 100.0));
  // The sign is read after rounding, so −0.004 gives ".00" without a minus.
  bool negative = hundredths < 0;
  uint64_t magnitude = negative ? static_cast<uint64_t>(-hundredths) : static_cast<uint64_t>(hundredths);
  uint64_t whole = magnitude / 100;
  std::string text = whole ? std::to_string(whole) : "";
  return fmt::format("{}{}{}{:02}", negative ? "-" : "", text, decimalSeparator, magnitude % 100);
}

namespace {
std::pair<int64_t, int64_t> SplitMinutes(float seconds) {
  double m = std::floor(static_cast<double>(seconds) / 60.0);
  // Flooring keeps 59.9 at 59 seconds; rounding would show 60.
  double s = std::floor(static_cast<double>(seconds) - 60.0 * m);
  return {static_cast<int64_t>(m), static_cast<int64_t>(s)};
}
}  // namespace

std::string FormatMinutesSeconds(float seconds) {
  auto [m, s] = SplitMinutes(seconds);
  return fmt::format("{} m {:02} s", m, s);
}

std::string FormatClock(float seconds) {
  auto [m, s] = SplitMinutes(seconds);
  return fmt::format("{}:{:02}", m, s);
}

}  // namespace engine
