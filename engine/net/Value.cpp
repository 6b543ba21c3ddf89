/*
 * Names a value's type by its variant index, so kNames must follow the order of Value's
 * alternatives.
 */
#include "engine/net/Value.h"

namespace engine::net {

const char* TypeName(const Value& value) {
  static constexpr const char* kNames[] = {"bool", "int", "float", "string", "player"};
  return kNames[value.index()];
}

}  // namespace engine::net
