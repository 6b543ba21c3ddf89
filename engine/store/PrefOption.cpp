/*
 * Splits an option at its first '=' and then at the first ':' after it, and turns the last part
 * into a value of the named type. Each failure returns early with a message that quotes the whole
 * option and lists the accepted forms, so nothing reaches the store unless the entire text was
 * valid.
 */
#include "engine/store/PrefOption.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kForms = "expected KEY=int:N, KEY=float:X or KEY=string:TEXT";

std::string Problem(std::string_view text, std::string_view reason) {
  return fmt::format("--pref \"{}\": {}; {}", text, reason, kForms);
}

// Whole-text decimal number; an explicit '+' is allowed, spaces are not.
template <typename Number>
std::errc ParseNumber(std::string_view digits, Number& number) {
  // from_chars takes no '+', so one is dropped: "+5" reads as 5. In "+-5" it stays, which makes
  // the parse fail, as does a '+' alone.
  if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
  if (digits.empty()) return std::errc::invalid_argument;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc()) return ec;
  // Parsing stops at the first character that does not fit, so "5x", or "1.5" read as an int, ends
  // early and is refused.
  return end == digits.data() + digits.size() ? std::errc() : std::errc::invalid_argument;
}

}  // namespace

std::optional<PrefOption> PrefOption::Parse(std::string_view text, std::string& error) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = Problem(text, "missing '='");
    return std::nullopt;
  }
  const std::string_view key = text.substr(0, equals);
  if (key.empty()) {
    error = Problem(text, "the key is empty");
    return std::nullopt;
  }
  // Only the first '=' splits: "a=b=int:5" has the key "a" and the unknown type "b=int".
  const std::string_view typed = text.substr(equals + 1);
  const auto colon = typed.find(':');
  if (colon == std::string_view::npos) {
    error = Problem(text, "missing the type before the value");
    return std::nullopt;
  }
  const std::string_view type = typed.substr(0, colon);
  const std::string_view value = typed.substr(colon + 1);

  // Cannot fail: "KEY=string:" stores an empty string, and "KEY=string:a:b" stores "a:b".
  if (type == "string") return PrefOption(std::string(key), std::string(value));
  if (type == "int") {
    std::int32_t number = 0;
    const std::errc ec = ParseNumber(value, number);
    // Tested before the general error to give a clearer message: 2147483648 is a number, but one
    // too large.
    if (ec == std::errc::result_out_of_range) {
      error = Problem(text, fmt::format("\"{}\" is outside the 32-bit integer range", value));
      return std::nullopt;
    }
    if (ec != std::errc()) {
      error = Problem(text, fmt::format("\"{}\" is not a whole number", value));
      return std::nullopt;
    }
    return PrefOption(std::string(key), number);
  }
  if (type == "float") {
    float number = 0.0f;
    // from_chars also accepts "inf" and "nan", hence the finite test further down.
    const std::errc ec = ParseNumber(value, number);
    if (ec == std::errc::result_out_of_range) {
      error = Problem(text, fmt::format("\"{}\" is outside the 32-bit float range", value));
      return std::nullopt;
    }
    if (ec != std::errc()) {
      error = Problem(text, fmt::format("\"{}\" is not a number", value));
      return std::nullopt;
    }
    // A dump could not show them (JSON has no NaN or infinity), and no game value is one.
    if (!std::isfinite(number)) {
      error = Problem(text, fmt::format("\"{}\" is not a finite number", value));
      return std::nullopt;
    }
    return PrefOption(std::string(key), number);
  }
  error = Problem(text, fmt::format("unknown type \"{}\"", type));
  return std::nullopt;
}

std::string PrefOption::Apply(std::string_view text, KeyValueStore& store) {
  std::string error;
  const auto option = Parse(text, error);
  if (option) store.Set(option->Key(), option->Value());
  // Parse leaves error untouched when it succeeds, so it is still empty then.
  return error;
}

}  // namespace engine
