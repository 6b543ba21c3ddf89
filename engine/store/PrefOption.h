#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoredValue.h"

namespace engine {

// A saved-data write given on the command line: KEY=int:5, KEY=float:1.5 or KEY=string:TEXT.
// The key runs to the first '='; a string value is everything after "string:", verbatim.
class PrefOption {
 public:
  // The option described by `text`, or nothing with `error` saying what is wrong.
  static std::optional<PrefOption> Parse(std::string_view text, std::string& error);

  // Parses `text` and writes it to `store`. Returns "" on success, else the error message.
  static std::string Apply(std::string_view text, KeyValueStore& store);

  const std::string& Key() const { return key_; }
  const StoredValue& Value() const { return value_; }

 private:
  PrefOption(std::string key, StoredValue value) : key_(std::move(key)), value_(std::move(value)) {}

  std::string key_;
  StoredValue value_;
};

}  // namespace engine
