#pragma once
// Number and time texts shared by every screen of the game.
#include <cstdint>
#include <string>

namespace engine {

/// Nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
int64_t RoundHalfEven(double value);
int RoundToInt(float value);
/// "#,##0" with the group separator "." (1234567 → "1.234.567").
std::string FormatGrouped(int64_t value);
/// A float rounded half to even first, then grouped.
std::string FormatGrouped(float value);
/// "#.00": two decimals, no leading zero for values below 1 (1.25 → "1.25", 0.5 → ".50").
std::string FormatTwoDecimals(float value, char decimalSeparator);
/// "{0:0} m {1:00} s" with minutes = floor(seconds / 60) and the whole seconds left (75.4 → "1 m 15 s").
std::string FormatMinutesSeconds(float seconds);
/// "{0:0}:{1:00}" with the same split (75.4 → "1:15").
std::string FormatClock(float seconds);

}  // namespace engine
