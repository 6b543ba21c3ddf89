#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One saved value: the store keeps 32-bit integers, 32-bit floats and strings.
using StoredValue = std::variant<std::int32_t, float, std::string>;

// "int", "float" or "string": the names used on disk, on the command line and in dumps.
inline std::string_view TypeName(const StoredValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

}  // namespace engine
