#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::net {

// A player as a remote-call argument: the actor number, resolved by each receiver.
struct PlayerRef {
  std::int32_t actor = 0;  // kNoPlayer: none (a death without a killer)
  bool operator==(const PlayerRef&) const = default;
};

inline constexpr std::int32_t kNoPlayer = 0;

// A property value or remote-call argument.
using Value = std::variant<bool, std::int32_t, float, std::string, PlayerRef>;

// Keys are case-sensitive; std::map keeps encoding order stable.
using PropertyTable = std::map<std::string, Value>;

using Arguments = std::vector<Value>;

// Short name of the held type, for logs and errors.
const char* TypeName(const Value& value);

}  // namespace engine::net
