#pragma once

#include <cstdint>
#include <string>

#include "engine/net/SharedTable.h"

namespace engine::net {

// A player of the current room as this client knows it.
struct NetPlayer {
  std::int32_t actor = 0;
  std::string nickname;
  SharedTable properties;
  bool isLocal = false;

  const PropertyTable& Properties() const { return properties.Values(); }
};

}  // namespace engine::net
