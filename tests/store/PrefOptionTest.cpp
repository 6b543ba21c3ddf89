/*
 * Runs PrefOption::Apply over tables of options and checks both the returned text and the store.
 * An option splits at its first '=' into the key and the rest, and the rest at its first ':' into
 * type and value. An empty return means the value was written; otherwise the text is the error and
 * the store stays empty. Each case gets a new in-memory store, so the entry count speaks for that
 * option alone.
 */
#include "engine/store/PrefOption.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(PrefOptionTest, WellFormedOptionsWriteTheirValue) {
  // The float cases sit at the edges of rounding: 1e-45 becomes the smallest denormal, about
  // 1.4e-45, and -0 keeps its sign. Since the key ends at the first '=', it may contain a colon,
  // and a string value may contain both separators.
  const std::vector<std::tuple<std::string, std::string, StoredValue>> cases = {
      {"Moedas=int:5", "Moedas", std::int32_t{5}},
      {"RateUs=int:-1", "RateUs", std::int32_t{-1}},
      {"x=int:+7", "x", std::int32_t{7}},
      {"x=int:-2147483648", "x", std::numeric_limits<std::int32_t>::min()},
      {"x=int:2147483647", "x", std::numeric_limits<std::int32_t>::max()},
      {"tempoBoss=float:1.5", "tempoBoss", 1.5f},
      {"f=float:-0", "f", -0.0f},
      {"f=float:1e-45", "f", std::numeric_limits<float>::denorm_min()},
      {"f=float:3.4028235e38", "f", std::numeric_limits<float>::max()},
      {"name=string:Ana", "name", "Ana"s},
      {"name=string:", "name", ""s},
      {"name=string:a=b:c", "name", "a=b:c"s},
      {"name=string: spaced ", "name", " spaced "s},
      {"ключ=string:coração", "ключ", "coração"s},
      {"a:b=int:1", "a:b", std::int32_t{1}},
  };
  for (const auto& [text, key, value] : cases) {
    KeyValueStore store = KeyValueStore::InMemory();
    EXPECT_EQ(PrefOption::Apply(text, store), "") << text;
    ASSERT_EQ(store.Entries().size(), 1u) << text;
    const auto entry = store.Entries().front();
    EXPECT_EQ(entry.key, key) << text;
    // Stops before std::get<float> could throw on an entry of another type.
    ASSERT_EQ(entry.value.index(), value.index()) << text;
    if (const auto* real = std::get_if<float>(&value)) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(entry.value)), std::bit_cast<std::uint32_t>(*real))
          << text;
    } else {
      EXPECT_EQ(entry.value, value) << text;
    }
  }
}

TEST(PrefOptionTest, MalformedOptionsSayWhyAndWriteNothing) {
  // Syntax and range are reported separately: 5.0 is not a whole number, while 2147483648 is one
  // but lies just past the 32-bit maximum. nan and inf are recognized as numbers and then refused
  // for not being finite.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "missing '='"},
      {"Moedas", "missing '='"},
      {"=int:5", "the key is empty"},
      {"Moedas=5", "missing the type"},
      {"Moedas=integer:5", "unknown type \"integer\""},
      {"Moedas=INT:5", "unknown type \"INT\""},
      {"Moedas=:5", "unknown type \"\""},
      {"Moedas=int:", "\"\" is not a whole number"},
      {"Moedas=int:5.0", "\"5.0\" is not a whole number"},
      {"Moedas=int: 5", "\" 5\" is not a whole number"},
      {"Moedas=int:0x10", "is not a whole number"},
      {"Moedas=int:+-5", "is not a whole number"},
      {"Moedas=int:+", "is not a whole number"},
      {"Moedas=int:2147483648", "outside the 32-bit integer range"},
      {"Moedas=int:-2147483649", "outside the 32-bit integer range"},
      {"f=float:", "is not a number"},
      {"f=float:abc", "\"abc\" is not a number"},
      {"f=float:1.5x", "is not a number"},
      {"f=float:1,5", "is not a number"},
      {"f=float:1e39", "outside the 32-bit float range"},
      {"f=float:nan", "\"nan\" is not a finite number"},
      {"f=float:-NaN", "is not a finite number"},
      {"f=float:inf", "\"inf\" is not a finite number"},
      {"f=float:-infinity", "is not a finite number"},
  };
  for (const auto& [text, reason] : cases) {
    KeyValueStore store = KeyValueStore::InMemory();
    const std::string error = PrefOption::Apply(text, store);
    // The message must quote the whole option as typed, give the reason and list the accepted
    // forms; each part is searched for on its own, so their order is free.
    EXPECT_NE(error.find("--pref \"" + text + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_NE(error.find("expected KEY=int:N, KEY=float:X or KEY=string:TEXT"), std::string::npos) << error;
    EXPECT_TRUE(store.Entries().empty()) << text;
  }
}

}  // namespace
}  // namespace engine
